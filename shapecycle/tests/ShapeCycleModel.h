// SPDX-License-Identifier: MIT
#pragma once

#include "WindowModel.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// shapecycle: its window as the program's description has it, and its rules.
namespace shapecycle {

// The window and its controls: the figure and "ändern".
const WindowModel& Window();

// The figure's bounds in the client area; it is outlined in black.
QRect Figure();
// A point on "ändern", in the client area.
QPoint OnButton();
// At a desktop scale of 2 every length doubles: the figure in the client area's screen
// pixels, its outline 2 pixels wide.
QRect FigureAtScaleTwo();
// "ändern" in the client area's screen pixels at scale 2.
QRect ButtonAtScaleTwo();

// What the window shows at one moment, however it was read; a reader leaves empty what
// it cannot tell.
struct Shown {
    // The figure's fill as a screen reader says it.
    QString colour;
    // The figure's kind, in the order "ändern" runs through them (0 a rectangle to 5 a circle).
    std::optional<int> kind;
    // How often "ändern" ran.
    std::optional<int> changes;
    // Where the figure stands in the client area.
    std::optional<QRect> figure;
};

// The first rule the window breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
