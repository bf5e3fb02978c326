// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramProcess.h"
#include "Sway.h"

#include <QColor>
#include <QTemporaryDir>

// One of the built programs, started with no arguments as on a Wayland desktop: on the
// suite's compositor, with a runtime folder of its own.
class NativeProgram {
public:
    NativeProgram(Sway& sway, const QString& path, QProcessEnvironment environment);

    qint64 Pid() const { return process_.Pid(); }
    // How it ended, once it has: "crashed (signal 11)", "exited with status 1".
    QString Ending() const { return process_.Ending(); }

    // The outer bounds of the window as the compositor has them.
    QRect Frame() const { return frame_; }
    // The client area on the screen: the whole window unless Qt draws a frame around it.
    QRect Client() const { return client_; }
    void SetClient(const QRect& client) { client_ = client; }
    // A point given in the window's client coordinates, on the screen.
    QPoint At(int x, int y) const { return client_.topLeft() + QPoint(x, y); }

    // The client area as the screen shows it, with the pointer parked outside.
    QImage Grab();
    QColor Pixel(int x, int y);
    // Waits until the pixel at client (x, y) shows this colour.
    bool Shows(int x, int y, const QColor& colour);

    void Click(int x, int y, int button = 1) { sway_.Click(At(x, y), button); }
    void DoubleClick(int x, int y, int button = 1) { sway_.DoubleClick(At(x, y), button); }
    // Types into the window, focused first, as Sway::Type takes the keys.
    void Type(const QStringList& keys);
    // Presses a key of the seat's keyboard with the window focused, as Sway::Key takes it.
    void Key(quint32 keysym, const std::vector<quint32>& modifiers = {});

    // Closes the window as the compositor's close does; the exit status of the program,
    // -1 when it has not ended within five seconds, -2 when it crashed.
    int Close();

private:
    Sway& sway_;
    QTemporaryDir runtime_;
    ProgramProcess process_;
    QRect frame_;
    QRect client_;
};
