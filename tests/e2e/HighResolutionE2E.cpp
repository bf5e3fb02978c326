// SPDX-License-Identifier: MIT
#include "Pixels.h"
#include "ShapeCycleReadings.h"
#include "StickGameReadings.h"
#include "Suite.h"

namespace {

class HighResolution : public testing::Test {
protected:
    void SetUp() override { X().SetResources("Xft.dpi:\t192\n"); }
    void TearDown() override { X().SetResources("Xft.dpi:\t96\n"); }
};

TEST_F(HighResolution, AtScaleTwoEverythingIsTwiceAsLargeAndDrawnSharp)
{
    auto cycle = Start("shapecycle");
    EXPECT_EQ(shapecycle::MissingAtScaleTwo(cycle->Grab()), "");
    // Every control is twice as large: "ändern" answers a press at its old far corner, doubled.
    const QPoint farCorner = shapecycle::ButtonAtScaleTwo().bottomRight() - QPoint(1, 1);
    cycle->Click(farCorner.x(), farCorner.y());
    const QPoint figure = shapecycle::FigureAtScaleTwo().topLeft();
    EXPECT_TRUE(Eventually([&] { return cycle->Pixel(figure.x(), figure.y()) != kBlack; }));
    EXPECT_EQ(cycle->Close(), 0);
}

// At scale 2 the 1280 by 1024 screen is 640 by 512 of the layouts' pixels: a window
// whose stored place would stand partly outside it moves just enough to stand whole,
// or, taller than the screen, to its top; one that fits stands exactly as stored.
TEST_F(HighResolution, AWindowOffTheScreenMovesJustEnoughToStandWhole)
{
    struct Case {
        const char* program;
        QRect client;
    };
    for (const Case& c : { Case { "tipcard", { 1280 - 624, 1024 - 820, 624, 820 } },
             Case { "stickgame", { 1280 - 384, 0, 384, 1236 } }, Case { "shapecycle", { 518, 358, 320, 344 } } }) {
        SCOPED_TRACE(c.program);
        auto program = Start(c.program);
        EXPECT_EQ(program->Client(), c.client);
        EXPECT_EQ(program->Close(), 0);
    }
}

// The suite's server has a second X screen of 800 by 600 beside the first. Started on
// it (":n.1"), a window stands whole on that screen by the same rule, whatever the
// first screen would allow.
TEST(SeparateScreens, AWindowStandsWholeOnItsOwnScreen)
{
    auto game = Start("stickgame", { { "DISPLAY", X().DisplayName() + ".1" } });
    EXPECT_EQ(X().ScreenOf(game->Window()), 1);
    EXPECT_EQ(game->Client(), QRect(800 - 192, 0, 192, 618));
    EXPECT_EQ(game->Close(), 0);
}

}

namespace {

class FractionalScale : public testing::TestWithParam<double> { };

// At 1.25, 1.5 and 1.75 a figure's logical pixels fall on halves and quarters of the
// screen's; the outline is still equally thick on every edge of every figure.
TEST_P(FractionalScale, EveryOutlineIsEquallyThickOnEveryEdge)
{
    const double scale = GetParam();
    auto game = Start("stickgame", { { "QT_SCALE_FACTOR", QString::number(scale) } });
    // Scaled, the stored place puts the window partly off the screen.
    game->MoveTo(QPoint(0, 0));
    const QRect last = stickgame::StickBounds(14);
    const int lastBottom = int(last.bottom() * scale);
    ASSERT_TRUE(Eventually([&] { return game->Pixel(int(stickgame::Stick(14).x() * scale), lastBottom) == kBlack; }));
    const QImage screen = X().Grab(game->Client());
    const int expected = std::max(1, int(std::lround(scale)));
    for (int i = 0; i < 14; ++i) {
        const QRect stick = stickgame::StickBounds(i + 1);
        const int top = int(stick.top() * scale), bottom = int((stick.top() + stick.height()) * scale);
        const int left = int(stick.left() * scale), right = int((stick.left() + stick.width()) * scale);
        const QPoint middle = stickgame::Stick(i + 1);
        const int middleY = int(middle.y() * scale), middleX = int(middle.x() * scale);
        const int edges[] = {
            RunOf(screen, QPoint(left - 4, middleY), QPoint(1, 0), kBlack),
            RunOf(screen, QPoint(right + 4, middleY), QPoint(-1, 0), kBlack),
            RunOf(screen, QPoint(middleX, top - 4), QPoint(0, 1), kBlack),
            RunOf(screen, QPoint(middleX, bottom + 4), QPoint(0, -1), kBlack),
        };
        for (int edge = 0; edge < 4; ++edge)
            EXPECT_EQ(edges[edge], expected) << "stick " << i + 1 << ", edge " << edge << " (left, right, top, bottom)";
    }
    EXPECT_EQ(game->Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, FractionalScale, testing::Values(1.25, 1.5, 1.75),
    [](const testing::TestParamInfo<double>& info) { return "Scale" + std::to_string(int(info.param * 100)); });

}
