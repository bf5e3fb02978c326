// SPDX-License-Identifier: MIT
#include "ClickSwapReadings.h"
#include "ClickSwapScenario.h"
#include "Suite.h"

#include <X11/keysym.h>

namespace {

TEST(ClickSwapE2E, CreateColourSwapAndSwapBack)
{
    XDesktop desktop;
    ExpectCreateColourSwapAndSwapBack(desktop);
}

TEST(ClickSwapE2E, AltEAndCapitalECreateToo)
{
    XDesktop desktop;
    ExpectAltEAndCapitalEToCreateToo(desktop);
}

TEST(ClickSwapE2E, TheFigureMadeAndPressedByTheKeyboardAlone)
{
    XDesktop desktop;
    ExpectTheFigureMadeAndPressedByTheKeyboardAlone(desktop);
}

TEST(ClickSwapE2E, AScreenReaderNamesAndPressesTheFigure)
{
    auto swap = Start("clickswap");
    const QPoint middle = clickswap::kFigureMiddle;
    const auto shows = [&](const QColor& colour) { return swap->Shows(middle.x(), middle.y(), colour); };
    const auto says = [&](const char* colour) {
        return Eventually([&] { return clickswap::FigureSaid(AccessibleWindow(*swap)) == colour; });
    };
    swap->Key(XK_e);
    ASSERT_TRUE(shows(kWhite));
    std::vector<Accessible> figures;
    ASSERT_TRUE(Eventually([&] { return !(figures = AccessibleWindow(*swap).ChildrenWithRole("graphic")).empty(); }));
    const Accessible& figure = figures.front();
    EXPECT_EQ(figure.Name(), "Shape1");
    EXPECT_EQ(figure.Actions(), (QStringList { "Press", "SetFocus" }));
    ASSERT_TRUE(figure.Do("Press"));
    ASSERT_TRUE(shows(kBlue));
    EXPECT_TRUE(says("blau"));
    // The key and the screen reader's press reach the program by two roads, the X
    // server and the bus, and the press may overtake the key. A click comes the key's
    // road behind it: once the figure shows lime, "&Ändern" has been pressed, and the
    // screen reader's next press has to answer in its new colours.
    swap->Key(XK_adiaeresis);
    swap->Click(middle.x(), middle.y());
    ASSERT_TRUE(shows(kLime));
    EXPECT_TRUE(says("hellgrün"));
    ASSERT_TRUE(figure.Do("Press"));
    ASSERT_TRUE(shows(kNavy));
    EXPECT_TRUE(says("marineblau"));
    EXPECT_EQ(swap->Close(), 0);
}

}
