// SPDX-License-Identifier: MIT
#include "StickGameScenario.h"
#include "StickGame.h"
#include "Suite.h"

#include <X11/keysym.h>

namespace {

TEST(StickGameE2E, MousePlayReachesTheGame)
{
    XDesktop desktop;
    ExpectMousePlayToReachTheGame(desktop);
}

TEST(StickGameE2E, AGameToAWinWithTheKeyboardToo)
{
    XDesktop desktop;
    ExpectAGameToAWinWithTheKeyboardToo(desktop);
}

TEST(StickGameE2E, AGameToALossByTheKeyboardAlone)
{
    XDesktop desktop;
    ExpectAGameToALossByTheKeyboardAlone(desktop);
}

TEST(StickGameE2E, AGameToAWinByTheKeyboardAlone)
{
    XDesktop desktop;
    ExpectAGameToAWinByTheKeyboardAlone(desktop);
}

TEST(StickGameE2E, ADoubleClickMarksAndUnmarks)
{
    XDesktop desktop;
    ExpectADoubleClickToMarkAndUnmark(desktop);
}

TEST(StickGameE2E, AScreenReaderMarksSticksWithTheirPressAction)
{
    XDesktop desktop;
    StickGame play(desktop);
    const std::vector<Accessible> sticks = play.window.ChildrenWithRole("graphic");
    ASSERT_EQ(sticks.size(), 14u);
    EXPECT_EQ(sticks[2].Name(), "Shape3");
    EXPECT_EQ(sticks[2].Actions(), (QStringList { "Press", "SetFocus" }));
    ASSERT_TRUE(sticks[2].Do("Press"));
    play.Expect("ooxooooooooooo", "13 / Sie ziehen");
    ASSERT_TRUE(sticks[0].Do("Press"));
    play.Expect("xoxooooooooooo", "12 / Sie ziehen");
    ASSERT_TRUE(sticks[2].Do("Press"));
    play.Expect("xooooooooooooo", "13 / Sie ziehen");
    // A screen reader's press moves no focus: it stays on "Nehmen", and Tab goes on to "Neu".
    const std::vector<Accessible> buttons = play.window.ChildrenWithRole("push button");
    play.game->Key(XK_Tab);
    EXPECT_TRUE(Eventually([&] { return buttons.at(1).Is(State::Focused); }));
    play.Nehmen();
    play.Expect("-ooooooooooooo", "13 / Rechner zieht");
    // A taken stick offers nothing; while the computer is to move, a press changes nothing.
    EXPECT_TRUE(sticks[0].Actions().isEmpty());
    EXPECT_FALSE(sticks[0].Do("Press"));
    ASSERT_TRUE(sticks[1].Do("Press"));
    play.Expect("-ooooooooooooo", "13 / Rechner zieht");
    EXPECT_EQ(play.game->Close(), 0);
}

// A screen reader moves the focus to a stick as to a button, and the keyboard goes on
// from there.
TEST(StickGameE2E, AScreenReaderMovesTheFocusToAStick)
{
    XDesktop desktop;
    StickGame play(desktop);
    play.Expect("oooooooooooooo", "14 / Sie ziehen");
    play.Keys("T");
    ASSERT_TRUE(Eventually([&] { return play.Focused() == "Neu"; })) << "the focus is on " << play.Focused().toStdString();
    const std::vector<Accessible> sticks = play.window.ChildrenWithRole("graphic");
    ASSERT_EQ(sticks.size(), 14u);
    ASSERT_TRUE(sticks[4].GrabFocus());
    ASSERT_TRUE(Eventually([&] { return play.Focused() == "Shape5"; })) << "the focus is on " << play.Focused().toStdString();
    play.Keys("sd");
    play.Expect("ooooxooooooooo", "13 / Sie ziehen");
    EXPECT_TRUE(Eventually([&] { return play.Focused() == "Shape6"; })) << "the focus is on " << play.Focused().toStdString();
    ASSERT_TRUE(play.window.ChildrenWithRole("push button").at(0).GrabFocus());
    EXPECT_TRUE(Eventually([&] { return play.Focused() == "Nehmen"; })) << "the focus is on " << play.Focused().toStdString();
    EXPECT_EQ(play.game->Close(), 0);
}

// Return and the keypad's Enter press the focused button on a real keyboard, as the
// headless tests hold for every button; here once, for all four programs.
TEST(StickGameE2E, ReturnAndEnterPressTheFocusedButton)
{
    XDesktop desktop;
    StickGame play(desktop);
    play.Mark(1);
    play.game->Key(XK_Return);  // "Nehmen" has the focus
    play.Expect("-ooooooooooooo", "13 / Rechner zieht");
    // Greyed, "Nehmen" hands the focus on to "Neu"; Tab goes on to "Rechner".
    play.game->Key(XK_Tab);
    play.game->Key(XK_KP_Enter);
    play.Expect("--oooooooooooo", "12 / Sie ziehen");
    EXPECT_EQ(play.game->Close(), 0);
}

}
