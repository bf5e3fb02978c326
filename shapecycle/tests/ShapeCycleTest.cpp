// SPDX-License-Identifier: MIT
#include "shapecycle/Form1.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"
#include "LayoutTable.h"
#include "ShapeCycleModel.h"

#include <QImage>

namespace {

// Clicks through the real TForm1 and checks the figure's kind, its bounds and the pixels it
// paints. Each test gets a newly shown window whose figure is a rectangle, so the number of
// presses alone decides the kind. ShapeDrawing builds on this to probe single pixels of each kind.
class ShapeCycle : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    void Press(int times)
    {
        for (int i = 0; i < times; ++i)
            gui::Click(*form->Button1);
    }

    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(ShapeCycle, EachPressShowsTheNextKindAndTheCircleWrapsToTheRectangle)
{
    EXPECT_EQ(form->Shape1->Shape(), stRectangle);
    // Starts at the square, the kind after the first press; the sixth press brings the rectangle
    // back, and the second round shows that the cycle goes on from there.
    const TShapeType cycle[] = { stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle, stRectangle };
    for (int round = 0; round < 2; ++round) {
        for (TShapeType expected : cycle) {
            Press(1);
            EXPECT_EQ(form->Shape1->Shape(), expected) << "round " << round;
            // The bounds stay 39 by 46 for the square kinds too; these are only drawn smaller
            // inside the same box.
            EXPECT_EQ(WidgetOf(*form->Shape1)->geometry(), shapecycle::Figure());
        }
    }
}

TEST_F(ShapeCycle, TheButtonIsPressedFromTheKeyboardToo)
{
    // The button has the focus from the start, so space works without a Tab or click first.
    EXPECT_EQ(gui::Focused(*form), form->Button1);
    gui::Type(*form, Qt::Key_Space);
    EXPECT_EQ(form->Shape1->Shape(), stSquare);
}

TEST_F(ShapeCycle, TheWindowIsBuiltAsModelled)
{
    // Only the button has a place in the tab order; the figure is listed without one.
    table::ExpectBuiltAsModelled(*form, "shapecycle", shapecycle::Window(), {},
        { { .name = "Shape1", .figure = table::Figure {} }, { .name = "Button1", .tabOrder = 0 } });
}

// What a pixel of the rendered window shows.
enum Paint { Outline, Fill, Background };

// One pixel to look at and what must be seen there.
struct Probe {
    // Counted from 0, so the figure's last column is 38 and its last row 45.
    int x, y;  // within the figure's bounds
    Paint paint;
};

// A kind, reached by its number of presses from the rectangle, with the pixels that set it apart
// from the others.
struct Drawing {
    const char* name;
    // From 0 for the rectangle to 5 for the circle; one more would wrap round.
    int presses;
    std::vector<Probe> probes;
};

void PrintTo(const Drawing& drawing, std::ostream* out)
{
    *out << drawing.name;
}

class ShapeDrawing : public ShapeCycle, public testing::WithParamInterface<Drawing> { };

// Grabs the whole window, not the figure alone, so that corners the figure leaves free show what
// lies behind them.
TEST_P(ShapeDrawing, OutlinesFillsAndLeavesTheRestToTheWindow)
{
    Press(GetParam().presses);
    const QImage image = WidgetOf(*form)->grab().toImage();
    // Asked of the window's own palette, since the background depends on the style and is no fixed
    // colour.
    const QColor background = WidgetOf(*form)->palette().color(WidgetOf(*form)->backgroundRole());
    for (const Probe& probe : GetParam().probes) {
        const QColor expected = probe.paint == Outline ? Qt::black : probe.paint == Fill ? Qt::white : background;
        // Probes are moved by the figure's corner: (19, 23) is read at (52, 30) in the window.
        // Comparing names leaves alpha out and makes a failure print the colours as readable text.
        EXPECT_EQ(image.pixelColor(shapecycle::Figure().topLeft() + QPoint(probe.x, probe.y)).name(), expected.name())
            << "at " << probe.x << ',' << probe.y;
    }
}

// The figure is 39 by 46; the square kinds stand from (0,3) to (39,42).
INSTANTIATE_TEST_SUITE_P(Kinds, ShapeDrawing,
    testing::Values(
        Drawing { "Rectangle", 0,
            { { 0, 0, Outline }, { 38, 0, Outline }, { 0, 45, Outline }, { 38, 45, Outline }, { 19, 0, Outline },
                { 0, 23, Outline }, { 38, 23, Outline }, { 19, 45, Outline }, { 1, 1, Fill }, { 19, 23, Fill },
                { 37, 44, Fill } } },
        Drawing { "Square", 1,
            { { 0, 3, Outline }, { 38, 41, Outline }, { 19, 3, Outline }, { 19, 41, Outline }, { 0, 22, Outline },
                { 38, 22, Outline }, { 19, 2, Background }, { 19, 42, Background }, { 0, 0, Background },
                { 1, 4, Fill }, { 19, 22, Fill } } },
        Drawing { "RoundRect", 2,
            { { 0, 0, Background }, { 38, 45, Background }, { 19, 0, Outline }, { 0, 23, Outline },
                { 38, 23, Outline }, { 19, 45, Outline }, { 19, 23, Fill }, { 2, 2, Fill } } },
        Drawing { "RoundSquare", 3,
            { { 0, 3, Background }, { 38, 41, Background }, { 19, 3, Outline }, { 19, 41, Outline },
                { 0, 22, Outline }, { 19, 2, Background }, { 19, 22, Fill } } },
        Drawing { "Ellipse", 4,
            { { 0, 0, Background }, { 38, 45, Background }, { 3, 3, Background }, { 19, 0, Outline },
                { 0, 23, Outline }, { 38, 23, Outline }, { 19, 45, Outline }, { 19, 23, Fill } } },
        Drawing { "Circle", 5,
            { { 0, 3, Background }, { 19, 2, Background }, { 19, 3, Outline }, { 0, 22, Outline },
                { 38, 22, Outline }, { 19, 41, Outline }, { 19, 42, Background }, { 19, 22, Fill } } }),
    [](const testing::TestParamInfo<Drawing>& info) { return info.param.name; });

}
