// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

// shapecycle as the screen shows it.
namespace shapecycle {

// The figure's stored bounds in the client area; it is outlined in black.
inline constexpr QRect kFigure(33, 7, 39, 46);

enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
// Tells the kind from a few pixels of the figure in a grab of the client area.
Kind KindShown(const QImage& client);

}
