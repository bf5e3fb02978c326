// SPDX-License-Identifier: MIT
#pragma once

#include "ShapeCycleModel.h"

#include <QImage>
#include <QString>

// shapecycle as the screen shows it.
namespace shapecycle {

// What a grab of the client area at scale 2 lacks of the first picture drawn with the
// screen's finer pixels ("the figure's corner is not black"); empty when it is all there.
QString MissingAtScaleTwo(const QImage& client);

enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
// Tells the kind from a few pixels of the figure in a grab of the client area.
Kind KindShown(const QImage& client);

}
