// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

// A program's window on a desktop, X or Wayland, driven with the desktop's real input
// and read back from its screen. Keys are named by X keysyms (xkb's have the same values).
class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    virtual qint64 Pid() const = 0;
    // How it ended, once it has: "crashed (signal 11)", "exited with status 1".
    virtual QString Ending() const = 0;
    // The client area on the screen.
    virtual QRect Client() const = 0;
    // A point given in the window's client coordinates, on the screen.
    QPoint At(int x, int y) const { return Client().topLeft() + QPoint(x, y); }

    // The client area as the screen shows it.
    virtual QImage Grab() = 0;
    virtual QColor Pixel(int x, int y) = 0;
    // Waits until the pixel at client (x, y) shows this colour.
    bool Shows(int x, int y, const QColor& colour);

    virtual void Click(int x, int y, int button = 1) = 0;
    virtual void DoubleClick(int x, int y, int button = 1) = 0;
    // Types text with the window focused, each character as a key that makes it.
    virtual void Type(const QString& text) = 0;
    // Presses the key that carries this keysym, the modifiers (keysyms too) held, with the
    // window focused; Shift makes a letter's capital, as on any keyboard.
    virtual void Key(quint32 keysym, const std::vector<quint32>& modifiers = {}) = 0;
    // Presses the key that carries this keysym on a US keyboard (Shift held where it is
    // the key's second one), modifiers by their US keys, with the window focused: the
    // keyboard the desktop has set says what the keys make.
    virtual void KeyOnUsKeyboard(quint32 keysym, const std::vector<quint32>& modifiers = {}) = 0;

    // Closes the window as a user does; the exit status of the program, -1 when it has
    // not ended within kPatienceMs, -2 when it crashed.
    virtual int Close() = 0;
};

// A desktop that the built programs start on, as a user starts them.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Starts one of the built programs by name ("tipcard"); its window once it shows.
    virtual std::unique_ptr<ProgramWindow> Start(const char* name) = 0;
};
