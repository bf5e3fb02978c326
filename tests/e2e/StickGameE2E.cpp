// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "StickGameReadings.h"
#include "Suite.h"

#include <X11/keysym.h>

namespace {

using namespace stickgame;

class StickGameE2E : public testing::Test {
protected:
    // Per slot as the screen shows it: '-' taken, 'o' lying, 'x' marked.
    QString Sticks() const { return SticksShown(X().Grab(game->Client())); }

    bool ShowsSticks(const QString& expected) const
    {
        return Eventually([&] { return Sticks() == expected; });
    }

    // The count and status texts as a screen reader reads them.
    QString Said() const { return stickgame::Said(window); }

    void Expect(const char* sticks, const char* said)
    {
        ASSERT_TRUE(ShowsSticks(sticks)) << "the screen shows " << Sticks().toStdString();
        EXPECT_EQ(SticksSaid(window), sticks);
        EXPECT_TRUE(Eventually([&] { return Said() == said; })) << "a screen reader reads " << Said().toStdString();
        // Whatever the status says, it ends inside the window, a side frame or not.
        const int right = ink::RightEdge(X().Grab(game->Client()));
        EXPECT_LT(right, ink::RightLimit(192)) << "the window shows something up to x " << right;
    }

    void Mark(int i, int button = 1) { game->Click(Stick(i).x(), Stick(i).y(), button); }
    void Nehmen() { game->Click(76, 400); }
    void Rechner() { game->Click(76, 426); }
    void Neu() { game->Click(76, 459); }

    std::unique_ptr<Program> game = Start("stickgame");
    Accessible window = AccessibleWindow(*game);
};

TEST_F(StickGameE2E, WindowStandsWhereItsLayoutSays)
{
    EXPECT_EQ(game->Client(), QRect(758, 48, 192, 618));
    EXPECT_EQ(window.Name(), "Stabduell");
    EXPECT_EQ(window.Role(), "frame");
    Expect("oooooooooooooo", "14 / Sie ziehen");
    for (const Accessible& button : window.ChildrenWithRole("push button"))
        EXPECT_TRUE(button.Is(State::Enabled)) << button.Name().toStdString();
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, AGameToALoss)
{
    struct Step {
        std::function<void()> act;
        const char* sticks;
        const char* said;
    };
    const Step steps[] = {
        { [&] { Mark(1); }, "xooooooooooooo", "13 / Sie ziehen" },
        { [&] { Mark(2, 3); }, "xxoooooooooooo", "12 / Sie ziehen" },
        { [&] { Mark(3, 2); }, "xxoooooooooooo", "12 / Sie ziehen" },
        { [&] { Nehmen(); }, "--oooooooooooo", "12 / Rechner zieht" },
        { [&] { Rechner(); }, "----oooooooooo", "10 / Sie ziehen" },
        { [&] { Mark(5); }, "----xooooooooo", "9 / Sie ziehen" },
        { [&] { Nehmen(); }, "-----ooooooooo", "9 / Rechner zieht" },
        { [&] { Rechner(); }, "-------ooooooo", "7 / Sie ziehen" },
        { [&] { Mark(8); Mark(9); }, "-------xxooooo", "5 / Sie ziehen" },
        { [&] { Nehmen(); }, "---------ooooo", "5 / Rechner zieht" },
        { [&] { Rechner(); }, "----------oooo", "4 / Sie ziehen" },
        { [&] { Mark(11); }, "----------xooo", "3 / Sie ziehen" },
        { [&] { Nehmen(); }, "-----------ooo", "3 / Rechner zieht" },
        { [&] { Rechner(); }, "-------------o", "1 / Sie ziehen" },
        { [&] { Mark(14); }, "-------------x", "0 / Sie ziehen" },
        { [&] { Nehmen(); }, "--------------", "0 / Sie haben verloren !" },
        { [&] { Mark(14); }, "--------------", "0 / Sie haben verloren !" },
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        step.act();
        Expect(step.sticks, step.said);
        if (HasFatalFailure())
            return;
    }
    for (const Accessible& button : window.ChildrenWithRole("push button"))
        EXPECT_EQ(button.Is(State::Enabled), button.Name() == "Neu") << button.Name().toStdString();
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, AGameToAWinWithTheKeyboardToo)
{
    Mark(1);
    // The focus starts on "Nehmen": the space key takes.
    game->Key(XK_space);
    Expect("-ooooooooooooo", "13 / Rechner zieht");
    Rechner();
    Expect("--oooooooooooo", "12 / Sie ziehen");
    const char* afterEachRound[] = { "-----ooooooooo", "--------oooooo", "-----------ooo" };
    const char* saidAfterEachRound[] = { "9 / Sie ziehen", "6 / Sie ziehen", "3 / Sie ziehen" };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Mark(3 * round + 3);
        Mark(3 * round + 4);
        Nehmen();
        Rechner();
        Expect(afterEachRound[round], saidAfterEachRound[round]);
    }
    Mark(12);
    Mark(13);
    Nehmen();
    Expect("-------------o", "1 / Rechner zieht");
    Rechner();
    Expect("--------------", "0 / Sie haben gewonnen !");
    Neu();
    EXPECT_TRUE(Eventually([&] { return Sticks().startsWith("oooooooooo") && !Sticks().contains('x'); }))
        << Sticks().toStdString();
    EXPECT_EQ(Said().section(" / ", 1), "Sie ziehen");
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, AScreenReaderMarksSticksWithTheirPressAction)
{
    const std::vector<Accessible> sticks = window.ChildrenWithRole("graphic");
    ASSERT_EQ(sticks.size(), 14u);
    EXPECT_EQ(sticks[2].Name(), "Shape3");
    EXPECT_EQ(sticks[2].Actions(), QStringList { "Press" });
    ASSERT_TRUE(sticks[2].Do("Press"));
    Expect("ooxooooooooooo", "13 / Sie ziehen");
    ASSERT_TRUE(sticks[0].Do("Press"));
    Expect("xoxooooooooooo", "12 / Sie ziehen");
    ASSERT_TRUE(sticks[2].Do("Press"));
    Expect("xooooooooooooo", "13 / Sie ziehen");
    // The figures take no keyboard focus: it stays on "Nehmen", and Tab goes on to "Neu".
    const std::vector<Accessible> buttons = window.ChildrenWithRole("push button");
    game->Key(XK_Tab);
    EXPECT_TRUE(Eventually([&] { return buttons.at(1).Is(State::Focused); }));
    Nehmen();
    Expect("-ooooooooooooo", "13 / Rechner zieht");
    // A taken stick offers nothing; while the computer is to move, a press changes nothing.
    EXPECT_TRUE(sticks[0].Actions().isEmpty());
    EXPECT_FALSE(sticks[0].Do("Press"));
    ASSERT_TRUE(sticks[1].Do("Press"));
    Expect("-ooooooooooooo", "13 / Rechner zieht");
    EXPECT_EQ(game->Close(), 0);
}

// Return and the keypad's Enter press the focused button on a real keyboard, as the
// headless tests hold for every button; here once, for all four programs.
TEST_F(StickGameE2E, ReturnAndEnterPressTheFocusedButton)
{
    Mark(1);
    game->Key(XK_Return);  // "Nehmen" has the focus
    Expect("-ooooooooooooo", "13 / Rechner zieht");
    // Greyed, "Nehmen" hands the focus on to "Neu"; Tab goes on to "Rechner".
    game->Key(XK_Tab);
    game->Key(XK_KP_Enter);
    Expect("--oooooooooooo", "12 / Sie ziehen");
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, ADoubleClickMarksAndUnmarks)
{
    game->DoubleClick(Stick(4).x(), Stick(4).y());
    Mark(6);
    Expect("oooooxoooooooo", "13 / Sie ziehen");
    EXPECT_EQ(game->Close(), 0);
}

}
