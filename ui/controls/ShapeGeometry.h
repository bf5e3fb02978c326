// SPDX-License-Identifier: MIT
#pragma once

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Where a figure is drawn within its bounds. Right and Bottom lie just outside the
// figure; Corner is the width and height of the corner ellipse of the rounded kinds.
struct ShapeFigure {
    int Left;
    int Top;
    int Right;
    int Bottom;
    int Corner;
    bool operator==(const ShapeFigure&) const = default;
};

ShapeFigure ShapeGeometry(TShapeType kind, int width, int height, int penWidth);
