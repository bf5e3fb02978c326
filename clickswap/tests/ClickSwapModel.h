// SPDX-License-Identifier: MIT
#pragma once

#include "WindowModel.h"

#include <QPoint>
#include <QRect>
#include <QString>

// clickswap: its window as the program's description has it, and its rules.
namespace clickswap {

// The window and its controls: "&Erzeuge" and "&Ändern".
const WindowModel& Window();

// The figure "&Erzeuge" makes, in the client area: at the corner, 65 pixels square. The
// program makes it at run time, so the window's controls do not hold it.
constexpr QRect kFigure { 0, 0, 65, 65 };
// Its middle, well inside the outline.
constexpr QPoint kFigureMiddle = kFigure.center();
// Two points apart, left and right of the middle, so that a press on one after a press
// on the other is no double click.
constexpr QPoint kFigureLeft = kFigureMiddle - QPoint(8, 0);
constexpr QPoint kFigureRight = kFigureMiddle + QPoint(8, 0);

// What the window shows at one moment, however it was read.
struct Shown {
    // The figures in the window.
    int figures { 0 };
    // Whether "Erzeuge" is enabled.
    bool create { false };
    // The figure's fill as a screen reader says it; empty without a figure.
    QString colour;
    // The two fills a press on the figure swaps between, "blau/rot"; empty where the
    // reader cannot tell.
    QString pair;
    // Whether the reading follows a press on the figure.
    bool pressed { false };
};

// The first rule the window breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
