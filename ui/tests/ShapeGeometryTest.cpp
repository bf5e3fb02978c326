// SPDX-License-Identifier: MIT
#include "ui/controls/ShapeGeometry.h"

#include <gtest/gtest.h>

// Checks the rectangle and corner that ShapeGeometry gives for a shape kind, a box and a pen
// width, one table row per test. Each row becomes a Case, which the parameterised body passes to
// the function and compares whole. Both PrintTo overloads stand beside the types they print,
// because GoogleTest finds them by argument-dependent lookup.
void PrintTo(const ShapeFigure& f, std::ostream* out)
{
    *out << '(' << f.Left << ',' << f.Top << ")-(" << f.Right << ',' << f.Bottom << ") corner " << f.Corner;
}

namespace {

struct Case {
    // Also the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    TShapeType kind;
    int width, height, pen;
    // Left, top, right, bottom, corner. EvenPenRoundSquare: pen 4 leaves 39-4+1=36 by 43, starting
    // at 4/2=2; the square of 36 drops (43-36)/2=3 to top 5, and its corner is 36/4=9.
    ShapeFigure expected;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ShapeGeometryOf : public testing::TestWithParam<Case> { };

TEST_P(ShapeGeometryOf, PlacesTheFigureInItsBounds)
{
    const Case& c = GetParam();
    EXPECT_EQ(ShapeGeometry(c.kind, c.width, c.height, c.pen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeGeometryOf,
    testing::Values(
        // The 39 by 46 figure with a 1-pixel pen.
        Case { "Rectangle", stRectangle, 39, 46, 1, { 0, 0, 39, 46, 0 } },
        Case { "Square", stSquare, 39, 46, 1, { 0, 3, 39, 42, 0 } },
        Case { "RoundRect", stRoundRect, 39, 46, 1, { 0, 0, 39, 46, 9 } },
        Case { "RoundSquare", stRoundSquare, 39, 46, 1, { 0, 3, 39, 42, 9 } },
        Case { "Ellipse", stEllipse, 39, 46, 1, { 0, 0, 39, 46, 0 } },
        Case { "Circle", stCircle, 39, 46, 1, { 0, 3, 39, 42, 0 } },
        // No pen: the figure fills the bounds.
        Case { "NoPenRectangle", stRectangle, 39, 46, 0, { 0, 0, 39, 46, 0 } },
        Case { "NoPenCircle", stCircle, 39, 46, 0, { 0, 3, 39, 42, 0 } },
        // A wide pen moves the figure inwards by half its width.
        Case { "WidePenRoundRect", stRoundRect, 65, 65, 5, { 2, 2, 63, 63, 15 } },
        Case { "EvenPenRoundSquare", stRoundSquare, 39, 46, 4, { 2, 5, 38, 41, 9 } },
        // Squares centre across a wide box and down a tall one.
        Case { "WideBoxSquare", stSquare, 100, 40, 1, { 30, 0, 70, 40, 0 } },
        Case { "WideBoxCircle", stCircle, 101, 40, 1, { 30, 0, 70, 40, 0 } },
        Case { "TallBoxRoundSquare", stRoundSquare, 30, 90, 1, { 0, 30, 30, 60, 7 } },
        Case { "TallBoxEllipse", stEllipse, 30, 90, 1, { 0, 0, 30, 90, 0 } },
        Case { "EmptyBox", stCircle, 0, 0, 1, { 0, 0, 0, 0, 0 } }),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}
