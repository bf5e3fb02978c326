// SPDX-License-Identifier: MIT
#include "ui/controls/ShapeGeometry.h"

#include <algorithm>

// Insets a figure by half the pen so that its outline stays within the bounds, then centres the
// square kinds along the longer side.
ShapeFigure ShapeGeometry(TShapeType kind, int width, int height, int penWidth)
{
    int x = penWidth / 2;
    int y = x;
    // Width 65 with pen 3 gives x 1 and w 63.
    int w = penWidth == 0 ? width : width - penWidth + 1;
    int h = penWidth == 0 ? height : height - penWidth + 1;
    const int s = std::min(w, h);
    if (kind == stSquare || kind == stRoundSquare || kind == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    const int corner = (kind == stRoundRect || kind == stRoundSquare) ? s / 4 : 0;
    return { x, y, x + w, y + h, corner };
}
