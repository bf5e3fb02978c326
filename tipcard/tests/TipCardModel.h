// SPDX-License-Identifier: MIT
#pragma once

#include "WindowModel.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// tipcard: its window as the program's description has it, and its rules.
namespace tipcard {

// The window and its controls: 49 number boxes in three columns, the count, "Tip
// abgeben", "Ziehung" and two memos.
const WindowModel& Window();

// Box n (1 to 49) in the client area.
QRect BoxBounds(int n);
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
    bool operator==(const Shown&) const = default;
};

// The first rule the tip card breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
