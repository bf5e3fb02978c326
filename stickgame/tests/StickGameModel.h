// SPDX-License-Identifier: MIT
#pragma once

#include "WindowModel.h"

#include <QPoint>
#include <QRect>
#include <QString>

// stickgame: its window as the program's description has it, and its rules.
namespace stickgame {

// The window and its controls: 14 sticks, the count and the status, "Nehmen", "Neu" and
// "Rechner".
const WindowModel& Window();

// Stick i (1 to 14) in the client area; outlined in black.
QRect StickBounds(int i);
// The middle of stick i.
QPoint Stick(int i);

// What the game shows at one moment, however it was read.
struct Shown {
    // Per slot: 'o' lying, 'x' marked, '-' taken, '?' a stick neither white nor red.
    QString sticks;
    // The count's and the status's texts.
    QString count;
    QString status;
    // Whether "Nehmen" and "Rechner" are enabled.
    bool take { false };
    bool computer { false };
    // Whether "Neu" ran since the last reading, where the reader can tell.
    bool dealt { false };
    bool operator==(const Shown&) const = default;
};

// The first rule the game breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
