// SPDX-License-Identifier: MIT
#include "stickgame/Form1.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"
#include "StickGameWidgets.h"

#include <QKeySequence>
#include <QStringList>

#include <set>

namespace {

using stickgame::Shown;

// Plays stickgame through its own form and checks it against the rules. Each test gets a new form,
// shown before the body runs, so it begins at the stored opening. It then plays a script or sends
// single clicks and keys, and compares State(), the whole visible state at once, with one written
// out in full. The parameterised suites build on this fixture and feed it tables of scripts. In
// these states the count leaves out marked sticks: a mark lowers it at once, an unmark raises it
// again.
class StickGame : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    TShape& Stick(int i) { return *form->FindComponentOf<TShape>("Shape" + QString::number(i)); }

    // The game as the player sees it: per slot '-' taken, 'o' lying, 'x' marked.
    Shown State() const { return stickgame::ShownBy(*form); }

    // Plays a script of user actions: "m3" presses stick 3, "N" clicks "Nehmen",
    // "R" clicks "Rechner", "U" clicks "Neu".
    void Play(const QString& script)
    {
        // All after the 'm' is the stick's number, so "m12" clicks stick 12. An unknown action
        // ends in FAIL, which leaves Play alone: the calling test goes on with what was played
        // until then.
        for (const QString& action : script.split(' ', Qt::SkipEmptyParts)) {
            if (action.startsWith('m'))
                gui::Click(Stick(action.mid(1).toInt()));
            else if (action == "N")
                gui::Click(*form->Button_Nehmen);
            else if (action == "R")
                gui::Click(*form->Button_Rechnerzug);
            else if (action == "U")
                gui::Click(*form->Button_Neu);
            else
                FAIL() << "unknown action " << action.toStdString();
        }
    }

    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

// The order is sticks, count, status, then whether "Nehmen" and "Rechner" are enabled. Both are
// enabled here: the player may begin or have the computer begin.
const Shown kOpening { "oooooooooooooo", "14", "Sie ziehen", true, true };

TEST_F(StickGame, StartsWithTheStoredOpening)
{
    EXPECT_EQ(State(), kOpening);
    EXPECT_EQ(form->Caption(), "Stabduell");
}

// A script played from the opening and the state it must end in. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct Situation {
    const char* name;
    const char* script;
    Shown expected;
};

// googletest finds this overload through the parameter's namespace; a failure then names the row
// and its script instead of dumping bytes.
void PrintTo(const Situation& situation, std::ostream* out)
{
    *out << situation.name << " \"" << situation.script << '"';
}

class StickGameRules : public StickGame, public testing::WithParamInterface<Situation> { };

TEST_P(StickGameRules, EndsInTheExpectedState)
{
    Play(GetParam().script);
    EXPECT_EQ(State(), GetParam().expected);
}

// The computer leaves 13, 10, 7, 4 or 1 where it can: from 14 it takes one, from 12 two. From 13
// it takes one. In the lost game its moves leave 10, 7, 4 and 1, so stick 14 falls to the player;
// in the won game the player leaves those numbers. With sticks 1 and 5 marked it counts 12 and
// takes two from the top, the marked stick 1 among them; 12 sticks then lie, but 5 is still
// marked, so the count says 11.
INSTANTIATE_TEST_SUITE_P(Situations, StickGameRules,
    testing::Values(
        Situation { "ComputerOpensTakingOneOfFourteen", "R", { "-ooooooooooooo", "13", "Sie ziehen", true, false } },
        Situation { "ComputerTakesTwoOfTwelve", "m1 m2 N R", { "----oooooooooo", "10", "Sie ziehen", true, false } },
        Situation { "ComputerTakesOneOfThirteen", "m1 N R", { "--oooooooooooo", "12", "Sie ziehen", true, false } },
        Situation { "PlayerTakesTheLastStickAndLoses", "m1 m2 N R m5 N R m8 m9 N R m11 N R m14 N",
            { "--------------", "0", "Sie haben verloren !", false, false } },
        Situation { "ComputerTakesTheLastStickAndThePlayerWins", "m1 N R m3 m4 N R m6 m7 N R m9 m10 N R m12 m13 N R",
            { "--------------", "0", "Sie haben gewonnen !", false, false } },
        Situation { "PlayerTakesTwoAndTheComputerIsToMove", "m3 m7 N",
            { "oo-ooo-ooooooo", "12", "Rechner zieht", false, true } },
        Situation { "AThirdMarkIsRefused", "m1 m2 m3", { "xxoooooooooooo", "12", "Sie ziehen", true, true } },
        Situation { "AMarkedStickIsUnmarkedEvenWithTwoMarked", "m1 m2 m1", { "oxoooooooooooo", "13", "Sie ziehen", true, true } },
        Situation { "TakingWithNothingMarkedChangesNothing", "N", kOpening },
        Situation { "TakingAfterUnmarkingChangesNothing", "m4 m4 N", kOpening },
        Situation { "PressesWhileTheComputerIsToMoveChangeNothing", "m1 N m5 m6",
            { "-ooooooooooooo", "13", "Rechner zieht", false, true } },
        Situation { "PressesAfterTheGameEndedChangeNothing", "m1 m2 N R m5 N R m8 m9 N R m11 N R m14 N m3",
            { "--------------", "0", "Sie haben verloren !", false, false } },
        Situation { "ComputerCountsUnmarkedButTakesFromTheTop", "m1 m5 R",
            { "--ooxooooooooo", "11", "Sie ziehen", true, false } },
        Situation { "MarksLeftByTheComputerCanBeTaken", "m1 m5 R N",
            { "--oo-ooooooooo", "11", "Rechner zieht", false, true } },
        Situation { "RechnerIsRefusedOnThePlayersTurn", "R R", { "-ooooooooooooo", "13", "Sie ziehen", true, false } }),
    [](const testing::TestParamInfo<Situation>& info) { return info.param.name; });

struct Phase {
    const char* name;
    const char* script;
    // Whether "Rechner" is enabled after "Neu", which leaves it as the script did: true at the
    // opening and after "m1 N", false after "R" and after a finished game.
    bool computerAfterNew;
};

void PrintTo(const Phase& phase, std::ostream* out)
{
    *out << phase.name << " \"" << phase.script << '"';
}

class NewGame : public StickGame, public testing::WithParamInterface<Phase> { };

TEST_P(NewGame, DealsTheTopSlotsUnmarkedAndLeavesTheComputerFlag)
{
    Play(GetParam().script);
    Play("U");
    const Shown game = State();
    // The heap's size varies, so it is read from the count and the rest is held to it: 11 means
    // eleven 'o' from slot 1 on, then three '-'. The bounds are asserted first because the
    // expected string is built from 14 - heap.
    const int heap = game.count.toInt();
    ASSERT_GE(heap, 10);
    ASSERT_LE(heap, 14);
    EXPECT_EQ(game, (Shown { QString(heap, 'o') + QString(14 - heap, '-'), QString::number(heap), "Sie ziehen", true,
                        GetParam().computerAfterNew }));
}

INSTANTIATE_TEST_SUITE_P(FromEachPhase, NewGame,
    testing::Values(Phase { "Opening", "", true }, Phase { "OpeningWithMarks", "m2 m9", true },
        Phase { "PlayerToMove", "R", false }, Phase { "ComputerToMove", "m1 N", true },
        Phase { "PlayerLost", "m1 m2 N R m5 N R m8 m9 N R m11 N R m14 N", false },
        Phase { "PlayerWon", "m1 N R m3 m4 N R m6 m7 N R m9 m10 N R m12 m13 N R", false }),
    [](const testing::TestParamInfo<Phase>& info) { return info.param.name; });

TEST_F(StickGame, NewGamesDealEveryHeapFromTenToFourteen)
{
    // Were the five sizes equally likely, 300 deals would miss one of them with a chance of about
    // 4 in 10^29, so a missing size means a wrong range, not bad luck.
    std::set<int> sizes;
    for (int game = 0; game < 300; ++game) {
        Play("U");
        sizes.insert(State().count.toInt());
    }
    EXPECT_EQ(sizes, (std::set<int> { 10, 11, 12, 13, 14 }));
}

class AnyButton : public StickGame, public testing::WithParamInterface<Qt::MouseButton> { };

TEST_P(AnyButton, MarksAndUnmarksAStick)
{
    gui::Click(Stick(2), GetParam());
    EXPECT_EQ(State(), (Shown { "oxoooooooooooo", "13", "Sie ziehen", true, true }));
    gui::Click(Stick(2), GetParam());
    EXPECT_EQ(State(), kOpening);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AnyButton, testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

TEST_F(StickGame, ADoubleClickMarksAndUnmarks)
{
    gui::DoubleClickAt(*form, gui::CentreOf(Stick(6)));
    EXPECT_EQ(State(), kOpening);
}

TEST_F(StickGame, TakenSticksLeaveGapsThatTakeNoPresses)
{
    // Both positions are read before the play, as the later checks need where the sticks stood at
    // the opening. The player takes stick 3, the computer one of the 13 left, stick 1; stick 4
    // must not move up into a gap.
    const QPoint wasThird = gui::CentreOf(Stick(3));
    const int fourthTop = Stick(4).Top();
    Play("m3 N R");
    EXPECT_FALSE(Stick(3).Visible());
    EXPECT_EQ(Stick(4).Top(), fourthTop);
    EXPECT_TRUE(WidgetOf(Stick(4))->isVisible());
    gui::PressAt(*form, wasThird);
    EXPECT_EQ(State(), (Shown { "-o-ooooooooooo", "12", "Sie ziehen", true, false }));
}

// Tab passes over taken sticks and the greyed "Rechner".
TEST_F(StickGame, TabRunsThroughTheSticksLeftOnly)
{
    // The player takes 1 and 2, the computer 3 and 4, so "m3" meets a taken stick and marks
    // nothing.
    Play("m1 m2 N R m3");
    WidgetOf(*form->Button_Nehmen)->setFocus();
    QStringList chain;
    // Twelve Tabs make one full round from "Nehmen": "Neu", the ten sticks 5 to 14, and "Nehmen"
    // again.
    for (int i = 0; i < 12; ++i) {
        gui::Type(*form, Qt::Key_Tab);
        chain << (gui::Focused(*form) ? gui::Focused(*form)->Name() : "nothing");
    }
    QStringList expected { "Button_Neu" };
    for (int i = 5; i <= 14; ++i)
        expected << "Shape" + QString::number(i);
    EXPECT_EQ(chain, expected << "Button_Nehmen");
}

TEST_F(StickGame, AClickOnAStickLeavesTheFocusWhereItIs)
{
    Play("m3");
    EXPECT_EQ(gui::Focused(*form), form->Button_Nehmen);
}

// Keys typed from the opening, where "Nehmen" has the focus: which control has the focus
// after each, and the sticks.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;
    const char* sticks;
};

TEST_F(StickGame, TheKeysMoveAmongTheSticksAndMarkThem)
{
    // Each row builds on the one before. Space on stick 3 does nothing because 1 and 2 are already
    // marked. The keypad's Enter then unmarks 2, so with a single mark left, Control+Return and
    // Alt+Space on stick 3 fail to mark it for their modifiers and not for the limit of two.
    const KeyStep steps[] = {
        { Qt::Key_Tab, {}, "Button_Neu", "oooooooooooooo" },
        { Qt::Key_Tab, {}, "Button_Rechnerzug", "oooooooooooooo" },
        { Qt::Key_Tab, {}, "Shape1", "oooooooooooooo" },
        { Qt::Key_Space, {}, "Shape1", "xooooooooooooo" },
        { Qt::Key_Up, {}, "Shape1", "xooooooooooooo" },
        { Qt::Key_Down, {}, "Shape2", "xooooooooooooo" },
        { Qt::Key_Return, {}, "Shape2", "xxoooooooooooo" },
        { Qt::Key_Right, {}, "Shape3", "xxoooooooooooo" },
        { Qt::Key_Space, {}, "Shape3", "xxoooooooooooo" },
        { Qt::Key_Left, {}, "Shape2", "xxoooooooooooo" },
        { Qt::Key_Enter, Qt::KeypadModifier, "Shape2", "xooooooooooooo" },
        { Qt::Key_Down, {}, "Shape3", "xooooooooooooo" },
        { Qt::Key_Return, Qt::ControlModifier, "Shape3", "xooooooooooooo" },
        { Qt::Key_Space, Qt::AltModifier, "Shape3", "xooooooooooooo" },
        { Qt::Key_Backtab, Qt::ShiftModifier, "Shape2", "xooooooooooooo" },
    };
    for (const KeyStep& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        gui::Type(*form, step.key, step.modifiers);
        // Ends the test here if nothing has the focus; the next line would go through a null
        // pointer.
        ASSERT_NE(gui::Focused(*form), nullptr);
        EXPECT_EQ(gui::Focused(*form)->Name(), step.focus);
        EXPECT_EQ(State().sticks, step.sticks);
    }
}

// The arrows skip taken sticks and stop at the heap's ends: from the top stick up, from
// the bottom one down, the focus stays.
TEST_F(StickGame, TheArrowsSkipTakenSticksAndStopAtTheEnds)
{
    Play("m2 m5 N R");
    // The player takes 2 and 5; the computer takes two of the remaining 12 from the top, which are
    // 1 and 3. Stick 4 is now the top one, with a gap between it and stick 6, so one start serves
    // both the end and the skip.
    ASSERT_EQ(State().sticks, "---o-ooooooooo");
    WidgetOf(Stick(4))->setFocus(Qt::TabFocusReason);
    struct Arrow {
        Qt::Key key;
        const char* focus;
    };
    for (const Arrow& arrow : { Arrow { Qt::Key_Up, "Shape4" }, Arrow { Qt::Key_Down, "Shape6" },
             Arrow { Qt::Key_Left, "Shape4" }, Arrow { Qt::Key_Right, "Shape6" } }) {
        gui::Type(*form, arrow.key);
        ASSERT_NE(gui::Focused(*form), nullptr);
        EXPECT_EQ(gui::Focused(*form)->Name(), arrow.focus) << "after key " << arrow.key;
    }
    WidgetOf(Stick(14))->setFocus(Qt::TabFocusReason);
    gui::Type(*form, Qt::Key_Down);
    EXPECT_EQ(gui::Focused(*form), &Stick(14));
}

}
