// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// tipcard: where its controls stand, as its stored layout says, and its rules.
namespace tipcard {

// Box n (1 to 49) as stored, in the client area.
QRect BoxBounds(int n);
// Where box n stands: its stored left and top.
QPoint BoxCorner(int n);
// Where a tick of box n shows: its square at the box's left.
QRect TickArea(int n);
// A point on box n's square, where a press ticks it.
QPoint InBox(int n);

// A point on "Tip abgeben", where a press lists the tip.
QPoint OnTipButton();
// Where memo 0 (the tip's) or memo 1 stands in the client area.
QRect MemoBounds(int memo);

// What the tip card shows at one moment, however it was read.
struct Shown {
    // The boxes ticked, in order.
    std::vector<int> ticked;
    // The count's text.
    QString count;
};

// The first rule the tip card breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
