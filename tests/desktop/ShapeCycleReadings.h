// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// shapecycle as the screen shows it.
namespace shapecycle {

// The figure's stored bounds in the client area; it is outlined in black.
inline constexpr QRect kFigure(33, 7, 39, 46);

// At a desktop scale of 2 every length doubles: the figure in the client area's screen
// pixels, its outline 2 pixels wide.
inline constexpr QRect kFigureAtScaleTwo(2 * kFigure.x(), 2 * kFigure.y(), 2 * kFigure.width(), 2 * kFigure.height());
// "ändern" in the client area's screen pixels at scale 2.
QRect ButtonAtScaleTwo();
// What a grab of the client area at scale 2 lacks of the first picture drawn with the
// screen's finer pixels ("the figure's corner is not black"); empty when it is all there.
QString MissingAtScaleTwo(const QImage& client);

enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
// Tells the kind from a few pixels of the figure in a grab of the client area.
Kind KindShown(const QImage& client);

}
