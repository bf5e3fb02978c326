// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "ClickSwapModel.h"
#include "Colours.h"

// clickswap as the screen shows it and as a screen reader reads it.
namespace clickswap {

// The figure's colour as a screen reader tells it; empty while there is no figure.
QString FigureSaid(const Accessible& window);

// A press of a mouse button on the figure, and the colour it leaves the figure in.
struct FigurePress {
    int button;
    QColor shown;
    const char* said;
};
// Each button in turn on a white figure.
inline const FigurePress kEachButtonFromWhite[] = { { 1, kBlue, "blau" }, { 3, kRed, "rot" }, { 2, kBlue, "blau" } };

}
