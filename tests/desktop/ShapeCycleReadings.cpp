// SPDX-License-Identifier: MIT
#include "ShapeCycleReadings.h"

#include "Colours.h"

namespace shapecycle {

Kind KindShown(const QImage& client)
{
    const auto black = [&](int x, int y) { return client.pixelColor(kFigure.topLeft() + QPoint(x, y)) == kBlack; };
    const bool tall = black(19, 0);  // the figure reaches the top of its box
    const int top = tall ? 0 : 3;
    if (black(0, top))
        return tall ? Rectangle : Square;
    // A quarter of the way down, a rounded side is straight; an ellipse's is not yet.
    if (black(0, top + 8))
        return tall ? RoundRect : RoundSquare;
    return tall ? Ellipse : Circle;
}

}
