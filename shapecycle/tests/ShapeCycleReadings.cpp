// SPDX-License-Identifier: MIT
#include "ShapeCycleReadings.h"

#include "Colours.h"
#include "Pixels.h"

namespace shapecycle {

QString MissingAtScaleTwo(const QImage& client)
{
    if (client.size() != 2 * Window().frame.size())
        return QString("a %1 by %2 picture").arg(client.width()).arg(client.height());
    const QRect figure = FigureAtScaleTwo();
    const auto black = [&](QPoint at) { return client.pixelColor(at) == kBlack; };
    if (!black(figure.topLeft()) || !black(figure.topLeft() + QPoint(1, 1)))
        return "the figure's top left corner is not 2 pixels of black";
    if (client.pixelColor(figure.topLeft() + QPoint(2, 2)) != kWhite)
        return "the figure is not white inside its outline";
    if (!black(figure.bottomRight()) || black(figure.bottomRight() + QPoint(1, 1)))
        return "the figure does not end at its bottom right corner";
    // Blown up from the old size, the caption would have no block of 2 by 2 pixels of more than one colour.
    if (FineBlocks(client.copy(ButtonAtScaleTwo())) <= 20)
        return "the caption of \"ändern\" was blown up";
    return {};
}

Kind KindShown(const QImage& client)
{
    const QPoint corner = Figure().topLeft();
    const auto black = [&](int x, int y) { return client.pixelColor(corner + QPoint(x, y)) == kBlack; };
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
