// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <string_view>

// Where a program's stored layout puts its window and controls, compiled into the floor
// (Form1Numbers.h, written from the layout by StoredNumbers.cmake).
struct StoredControl {
    std::string_view name;
    std::string_view kind;
    struct {
        int left, top, width, height;
    } bounds;
    const char16_t* caption;
    // The height in pixels of a face of its own (stored as a negative Font Height); 0
    // where it has none.
    int fontPixels;

    QRect Bounds() const { return { bounds.left, bounds.top, bounds.width, bounds.height }; }
    QString Caption() const { return QString::fromUtf16(caption); }
};

struct StoredWindow {
    const char16_t* caption;
    // Left and Top: where the frame's corner stands on the screen; Width and Height: the
    // outer frame.
    int left, top, width, height;
    // TextHeight, which nothing shown keeps.
    int textHeight;

    QString Caption() const { return QString::fromUtf16(caption); }
    QPoint Corner() const { return { left, top }; }
    QSize Frame() const { return { width, height }; }
};

// A name the layout lacks fails the floor's build.
template <std::size_t N>
consteval const StoredControl& Named(const StoredControl (&controls)[N], std::string_view name)
{
    for (const StoredControl& control : controls) {
        if (control.name == name)
            return control;
    }
    throw "the stored layout has no control of this name";
}
