// SPDX-License-Identifier: MIT
#include "Program.h"

#include "Eventually.h"

#include <stdexcept>

// Returns only once the process has a window on the server, so the other methods can rely on
// window_; throws if none appears.
Program::Program(XServer& x, const QString& path, const QProcessEnvironment& environment)
    : x_(x)
{
    QProcessEnvironment env = environment;
    // On the server's first screen, unless a test chose another.
    if (!env.value("DISPLAY").startsWith(x.DisplayName() + '.'))
        env.insert("DISPLAY", x.DisplayName());
    process_.Start(path, env);
    if (!Eventually([&] { return (window_ = x.WindowOf(Pid())) != 0; })) {
        HelperProcess::CheckAll();
        throw std::runtime_error(path.toStdString() + " showed no window");
    }
    client_ = x.Geometry(window_);
    // The first frame is painted once the window's background shows (the suite reads
    // the first screen only).
    if (x.ScreenOf(window_) == 0)
        Eventually([&] { return Pixel(1, 1) != QColor(Qt::black); });
}

// Grabs the screen anew on each call, so it can be polled.
QColor Program::Pixel(int x, int y)
{
    return x_.Grab(QRect(At(x, y), QSize(1, 1))).pixelColor(0, 0);
}

void Program::Key(quint32 keysym, const std::vector<quint32>& modifiers)
{
    x_.Focus(window_);
    x_.Key(keysym, { modifiers.begin(), modifiers.end() });
}

void Program::KeyOnUsKeyboard(quint32 keysym, const std::vector<quint32>& modifiers)
{
    x_.Focus(window_);
    x_.KeyOnUsKeyboard(keysym, { modifiers.begin(), modifiers.end() });
}

bool Program::Alive()
{
    // A different window under the same process id counts as not alive.
    return process_.Running() && x_.WindowOf(Pid()) == window_;
}

void Program::Type(const QString& text)
{
    x_.Focus(window_);
    x_.Type(text);
}

void Program::MoveTo(QPoint screen)
{
    x_.Move(window_, screen);
    // The move takes effect later than the request, and client_ is a cached copy: without the wait
    // and the new reading, Grab would show the old place.
    if (!Eventually([&] { return x_.Geometry(window_).topLeft() == screen; }))
        throw std::runtime_error("the window did not move");
    client_ = x_.Geometry(window_);
}

int Program::Close()
{
    x_.Close(window_);
    return process_.ExitStatus();
}
