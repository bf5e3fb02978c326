// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

// tipcard as the screen shows it and as a screen reader reads it.
namespace tipcard {

// Where box n (1 to 49) stands in the client area: its stored left and top.
QPoint BoxCorner(int n);
// Where a tick of box n shows: its square at the box's left.
QRect TickArea(int n);
// A point on box n's square, where a press ticks it.
QPoint InBox(int n);

// A point on "Tip abgeben", where a press lists the tip.
QPoint OnTipButton();
// Where memo 0 (the tip's) or memo 1 stands in the client area.
QRect MemoBounds(int memo);

// The boxes a grab of the client area shows ticked, in order.
std::vector<int> TicksShown(const QImage& client);
// The boxes a screen reader reads as ticked, in order.
std::vector<int> TicksSaid(const Accessible& window);
// The count of ticks as a screen reader reads it.
QString CountSaid(const Accessible& window);

}
