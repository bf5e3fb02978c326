// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// What the environment says about the desktops a program can show its window on.
struct DisplayEnvironment {
    QByteArray platform;  // QT_QPA_PLATFORM: the user's own choice of Qt platform
    QByteArray x;         // DISPLAY: an X server
    QByteArray wayland;   // WAYLAND_DISPLAY: a Wayland compositor

    static DisplayEnvironment FromEnvironment();

    // Whether there is anything to show a window on.
    bool Any() const { return !platform.isEmpty() || !x.isEmpty() || !wayland.isEmpty(); }

    // The Qt platforms to try, in order, as QApplication's -platform takes them: an X
    // server first, since only there does a window stand where its layout puts it (a
    // Wayland compositor places windows itself), and Wayland where X is missing or
    // cannot be opened. Empty where the user's QT_QPA_PLATFORM decides.
    QByteArray Platforms() const;

    // The displays tried, for a message: "the X display ':0' or the Wayland display 'wayland-0'";
    // or, given the platform Qt runs on, the one display it uses.
    QString Describe(const QString& running = {}) const;

    // The path of the Wayland compositor's socket, as the client library finds it: the
    // display name in the runtime folder, unless it is absolute. Empty where a relative
    // name has no runtime folder to stand in.
    QByteArray WaylandSocket(const QByteArray& runtimeDir) const;
};

// A setting's value, or the program's name, as OneLine shows it, shortened further.
QString Echoed(const QByteArray& value);

// Whether the platform Qt runs on can hang in its teardown: Qt 6.4's Wayland client
// may wait for ever for its event thread, stuck reading from the compositor.
bool TeardownCanHang(const QString& platformName);
