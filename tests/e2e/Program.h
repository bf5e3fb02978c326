// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramProcess.h"
#include "XServer.h"

// One of the built programs, started with no arguments as a user would, on the
// suite's X server.
class Program {
public:
    Program(XServer& x, const QString& path, const QProcessEnvironment& environment);

    qint64 Pid() const { return process_.Pid(); }
    // Whether it is still running, with its window on the screen.
    bool Alive();
    // How it ended, once it has: "crashed (signal 11)", "exited with status 1".
    QString Ending() const { return process_.Ending(); }
    XWindow Window() const { return window_; }
    // The client area on the screen.
    QRect Client() const { return client_; }
    // A point given in the window's client coordinates, on the screen.
    QPoint At(int x, int y) const { return client_.topLeft() + QPoint(x, y); }

    QColor Pixel(int x, int y) const;
    // The client area as the screen shows it.
    QImage Grab() const { return x_.Grab(client_); }
    // Waits until the pixel at client (x, y) shows this colour.
    bool Shows(int x, int y, const QColor& colour) const;

    void Click(int x, int y, int button = 1) { x_.Click(At(x, y), button); }
    void DoubleClick(int x, int y, int button = 1) { x_.DoubleClick(At(x, y), button); }
    // Types text with the window focused.
    void Type(const char* text);
    // Moves the window to another place on the screen.
    void MoveTo(QPoint screen);
    // Types a key with the window focused.
    void Key(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});

    // Closes the window as a user does; the exit status of the program.
    int Close();

private:
    XServer& x_;
    ProgramProcess process_;
    XWindow window_ { 0 };
    QRect client_;
};
