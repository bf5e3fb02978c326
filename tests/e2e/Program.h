// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"
#include "ProgramProcess.h"
#include "XServer.h"

// One of the built programs, started with no arguments as a user would, on the
// suite's X server.
class Program : public ProgramWindow {
public:
    Program(XServer& x, const QString& path, const QProcessEnvironment& environment);

    qint64 Pid() const override { return process_.Pid(); }
    // Whether it is still running, with its window on the screen.
    bool Alive();
    QString Ending() const override { return process_.Ending(); }
    XWindow Window() const { return window_; }
    QRect Client() const override { return client_; }

    QImage Grab() override { return x_.Grab(client_); }
    QColor Pixel(int x, int y) override;

    void Click(int x, int y, int button = 1) override { x_.Click(At(x, y), button); }
    void DoubleClick(int x, int y, int button = 1) override { x_.DoubleClick(At(x, y), button); }
    void Type(const QString& text) override;
    void Key(quint32 keysym, const std::vector<quint32>& modifiers = {}) override;
    void KeyOnUsKeyboard(quint32 keysym, const std::vector<quint32>& modifiers = {}) override;
    // Moves the window to another place on the screen.
    void MoveTo(QPoint screen);

    int Close() override;

private:
    XServer& x_;
    ProgramProcess process_;
    XWindow window_ { 0 };
    QRect client_;
};
