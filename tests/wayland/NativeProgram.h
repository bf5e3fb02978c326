// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"
#include "ProgramProcess.h"
#include "Sway.h"

#include <QTemporaryDir>

// One of the built programs, started with no arguments as on a Wayland desktop: on the
// suite's compositor, with a runtime folder of its own.
class NativeProgram : public ProgramWindow {
public:
    NativeProgram(Sway& sway, const QString& path, QProcessEnvironment environment);

    qint64 Pid() const override { return process_.Pid(); }
    QString Ending() const override { return process_.Ending(); }

    // The outer bounds of the window as the compositor has them.
    QRect Frame() const { return frame_; }
    // The client area on the screen: the whole window unless Qt draws a frame around it.
    QRect Client() const override { return client_; }
    void SetClient(const QRect& client) { client_ = client; }

    // The client area as the screen shows it, with the pointer parked outside.
    QImage Grab() override;
    QColor Pixel(int x, int y) override;

    // Through the seat's pointer as sway's commands move it; once keys have gone through
    // wayvnc's keyboard, through wayvnc's pointer behind them.
    void Click(int x, int y, int button = 1) override;
    void DoubleClick(int x, int y, int button = 1) override { sway_.DoubleClick(At(x, y), button); }
    // Types through a virtual keyboard of its own that has every key the text needs.
    void Type(const QString& text) override;
    // Through that keyboard too, which has just the one key beside the modifiers.
    void Key(quint32 keysym, const std::vector<quint32>& modifiers = {}) override;
    // Through the seat's keyboard, wayvnc's, as Sway::Key takes it.
    void KeyOnUsKeyboard(quint32 keysym, const std::vector<quint32>& modifiers = {}) override;

    // Closes the window as the compositor's close does.
    int Close() override;

private:
    void Focus();

    Sway& sway_;
    QTemporaryDir runtime_;
    ProgramProcess process_;
    QRect frame_;
    QRect client_;
    bool keysThroughViewer_ { false };
};
