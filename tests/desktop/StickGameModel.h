// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// stickgame: where its sticks stand, as its stored layout says, and its rules.
namespace stickgame {

// Stick i (1 to 14) as stored, in the client area; outlined in black.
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
};

// The first rule the game breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
