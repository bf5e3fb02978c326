// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// stickgame as the screen shows it and as a screen reader reads it.
namespace stickgame {

// The tops of the fourteen sticks in the client area.
inline constexpr int kStickTops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
// Stick i (1 to 14) as stored: 98 by 12 pixels, outlined in black.
inline QRect StickBounds(int i)
{
    return QRect(26, kStickTops[i - 1], 98, 12);
}
// The middle of stick i.
inline QPoint Stick(int i)
{
    return { 26 + 49, kStickTops[i - 1] + 6 };
}

// Per slot as a grab of the client area shows it: '-' taken, 'o' lying, 'x' marked.
QString SticksShown(const QImage& client);
// The same as a screen reader tells it, per figure.
QString SticksSaid(const Accessible& window);
// The count and status texts as a screen reader reads them: "14 / Sie ziehen".
QString Said(const Accessible& window);

}
