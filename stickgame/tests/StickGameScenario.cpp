// SPDX-License-Identifier: MIT
#include "StickGameScenario.h"

#include "Eventually.h"
#include "Ink.h"
#include "QtPrinters.h"
#include "StickGame.h"
#include "StickGameReadings.h"
#include "SuiteBus.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>

using namespace stickgame;

StickGame::StickGame(Desktop& desktop)
    : game(desktop.Start("stickgame"))
    , window(AccessibleWindow(game->Pid()))
{
}

void StickGame::Expect(const char* sticks, const char* said)
{
    ASSERT_TRUE(Eventually([&] { return Sticks() == sticks; })) << "the screen shows " << Sticks().toStdString();
    EXPECT_EQ(Read().sticks, sticks);
    EXPECT_TRUE(Eventually([&] { return Said() == said; })) << "a screen reader reads " << Said().toStdString();
    // Whatever the status says, it ends inside the window, a side frame or not.
    const int right = ink::RightEdge(game->Grab());
    EXPECT_LT(right, ink::RightLimit(Window().frame.width()))
        << "the window shows something up to x " << right;
}

QString StickGame::Said() const
{
    const Shown shown = Read();
    return shown.count + " / " + shown.status;
}

QString StickGame::ButtonsEnabled() const
{
    QString enabled;
    for (const Accessible& button : window.ChildrenWithRole("push button"))
        enabled += button.Name() + (button.Is(State::Enabled) ? "+ " : "- ");
    return enabled.trimmed();
}

void StickGame::Keys(const char* keys)
{
    for (const char* key = keys; *key; ++key) {
        switch (*key) {
        case 'T': game->Key(XK_Tab); break;
        case 'B': game->Key(XK_Tab, { XK_Shift_L }); break;
        case 's': game->Key(XK_space); break;
        case 'r': game->Key(XK_Return); break;
        case 'e': game->Key(XK_KP_Enter); break;
        case 'u': game->Key(XK_Up); break;
        case 'd': game->Key(XK_Down); break;
        default: ADD_FAILURE() << "no key '" << *key << "'";
        }
    }
}

QString StickGame::Focused() const
{
    for (const Accessible& control : window.Children()) {
        if (control.Is(State::Focused))
            return control.Name();
    }
    return {};
}

void StickGame::Press(const char* button)
{
    const QPoint at = Window()[button].bounds.center();
    game->Click(at.x(), at.y());
}

void ExpectMousePlayToReachTheGame(Desktop& desktop)
{
    StickGame play(desktop);
    EXPECT_EQ(play.window.Name(), "Stabduell");
    EXPECT_EQ(play.window.Role(), "frame");
    play.Expect("oooooooooooooo", "14 / Sie ziehen");
    EXPECT_EQ(play.ButtonsEnabled(), "Nehmen+ Neu+ Rechner+");
    // Each kind of press once: every mouse button on a stick, then the two buttons. The
    // game's rules are the headless tests'; here the screen and a screen reader must
    // show what the press did, alike.
    struct Step {
        std::function<void()> act;
        const char* sticks;
        const char* said;
        const char* buttons;
    };
    const Step steps[] = {
        { [&] { play.Mark(1); }, "xooooooooooooo", "13 / Sie ziehen", "Nehmen+ Neu+ Rechner+" },
        { [&] { play.Mark(2, 3); }, "xxoooooooooooo", "12 / Sie ziehen", "Nehmen+ Neu+ Rechner+" },
        { [&] { play.Mark(2, 2); }, "xooooooooooooo", "13 / Sie ziehen", "Nehmen+ Neu+ Rechner+" },
        { [&] { play.Mark(2); }, "xxoooooooooooo", "12 / Sie ziehen", "Nehmen+ Neu+ Rechner+" },
        { [&] { play.Nehmen(); }, "--oooooooooooo", "12 / Rechner zieht", "Nehmen- Neu+ Rechner+" },
        { [&] { play.Rechner(); }, "----oooooooooo", "10 / Sie ziehen", "Nehmen+ Neu+ Rechner-" },
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++));
        step.act();
        play.Expect(step.sticks, step.said);
        if (testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(play.ButtonsEnabled(), step.buttons);
    }
    EXPECT_EQ(play.game->Close(), 0) << play.game->Ending().toStdString();
}

void ExpectAGameToAWinWithTheKeyboardToo(Desktop& desktop)
{
    StickGame play(desktop);
    // The press must find the game on the screen: a press before it shows is lost.
    play.Expect("oooooooooooooo", "14 / Sie ziehen");
    play.Mark(1);
    // The key may reach the program by another road than the click (on Wayland, the
    // viewer's keyboard): it goes once the mark shows.
    play.Expect("xooooooooooooo", "13 / Sie ziehen");
    // The focus starts on "Nehmen": the space key takes.
    play.game->Key(XK_space);
    play.Expect("-ooooooooooooo", "13 / Rechner zieht");
    play.Rechner();
    play.Expect("--oooooooooooo", "12 / Sie ziehen");
    const char* afterEachRound[] = { "-----ooooooooo", "--------oooooo", "-----------ooo" };
    const char* saidAfterEachRound[] = { "9 / Sie ziehen", "6 / Sie ziehen", "3 / Sie ziehen" };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        play.Mark(3 * round + 3);
        play.Mark(3 * round + 4);
        play.Nehmen();
        play.Rechner();
        play.Expect(afterEachRound[round], saidAfterEachRound[round]);
    }
    play.Mark(12);
    play.Mark(13);
    play.Nehmen();
    play.Expect("-------------o", "1 / Rechner zieht");
    play.Rechner();
    play.Expect("--------------", "0 / Sie haben gewonnen !");
    play.Neu();
    EXPECT_TRUE(Eventually([&] { return play.Sticks().startsWith("oooooooooo") && !play.Sticks().contains('x'); }))
        << play.Sticks().toStdString();
    EXPECT_EQ(play.Said().section(" / ", 1), "Sie ziehen");
    EXPECT_EQ(play.game->Close(), 0) << play.game->Ending().toStdString();
}

void ExpectADoubleClickToMarkAndUnmark(Desktop& desktop)
{
    StickGame play(desktop);
    // Both presses must find the game on the screen: a press before it shows is lost.
    play.Expect("oooooooooooooo", "14 / Sie ziehen");
    play.game->DoubleClick(Stick(4).x(), Stick(4).y());
    play.Mark(6);
    play.Expect("oooooxoooooooo", "13 / Sie ziehen");
    // The take takes the one stick marked, not the one the double click left unmarked.
    play.Nehmen();
    play.Expect("ooooo-oooooooo", "13 / Rechner zieht");
    EXPECT_EQ(play.game->Close(), 0) << play.game->Ending().toStdString();
}

namespace {

// Keys typed, then where the focus is and what the game shows.
struct KeyStep {
    const char* keys;
    const char* focus;
    const char* sticks;
    const char* said;
};

// Each step's focus as the screen reader reads it and as the events told it.
void PlayByKeys(StickGame& play, FocusEvents& heard, std::initializer_list<KeyStep> steps)
{
    play.Expect("oooooooooooooo", "14 / Sie ziehen");
    int n = 0;
    for (const KeyStep& step : steps) {
        SCOPED_TRACE("step " + std::to_string(n++) + ", keys " + step.keys);
        play.Keys(step.keys);
        play.Expect(step.sticks, step.said);
        ASSERT_TRUE(Eventually([&] { return play.Focused() == step.focus; }))
            << "the focus is on " << play.Focused().toStdString();
        EXPECT_TRUE(Eventually([&] { return heard.Last() == step.focus; }))
            << "the last focus event named " << heard.Last().toStdString();
    }
}

}

// After a take the greyed "Nehmen" hands the focus on to "Neu"; after the computer's move
// the greyed "Rechner" hands it on to the top stick left. From the top stick, Shift+Tab
// goes back past the greyed "Rechner" to "Neu" and "Nehmen".
void ExpectAGameToALossByTheKeyboardAlone(Desktop& desktop)
{
    FocusEvents heard(A11y());
    StickGame play(desktop);
    PlayByKeys(play, heard,
        {
            { "TTT", "Shape1", "oooooooooooooo", "14 / Sie ziehen" },
            { "s", "Shape1", "xooooooooooooo", "13 / Sie ziehen" },
            { "dr", "Shape2", "xxoooooooooooo", "12 / Sie ziehen" },
            { "ds", "Shape3", "xxoooooooooooo", "12 / Sie ziehen" },
            { "uus", "Shape1", "oxoooooooooooo", "13 / Sie ziehen" },
            { "e", "Shape1", "xxoooooooooooo", "12 / Sie ziehen" },
            { "BBB", "Nehmen", "xxoooooooooooo", "12 / Sie ziehen" },
            { "s", "Neu", "--oooooooooooo", "12 / Rechner zieht" },
            { "Tr", "Shape5", "----oooooooooo", "10 / Sie ziehen" },
            { "sBB", "Nehmen", "----xooooooooo", "9 / Sie ziehen" },
            { "r", "Neu", "-----ooooooooo", "9 / Rechner zieht" },
            { "Te", "Shape8", "-------ooooooo", "7 / Sie ziehen" },
            { "sds", "Shape9", "-------xxooooo", "5 / Sie ziehen" },
            { "BBBr", "Neu", "---------ooooo", "5 / Rechner zieht" },
            { "Ts", "Shape11", "----------oooo", "4 / Sie ziehen" },
            { "sBBs", "Neu", "-----------ooo", "3 / Rechner zieht" },
            { "Tr", "Shape14", "-------------o", "1 / Sie ziehen" },
            { "sBBr", "Neu", "--------------", "0 / Sie haben verloren !" },
            // Only "Neu" is left to take the focus.
            { "T", "Neu", "--------------", "0 / Sie haben verloren !" },
        });
    EXPECT_EQ(play.ButtonsEnabled(), "Nehmen- Neu+ Rechner-");
    EXPECT_EQ(play.game->Close(), 0) << play.game->Ending().toStdString();
}

void ExpectAGameToAWinByTheKeyboardAlone(Desktop& desktop)
{
    FocusEvents heard(A11y());
    StickGame play(desktop);
    PlayByKeys(play, heard,
        {
            { "TTTs", "Shape1", "xooooooooooooo", "13 / Sie ziehen" },
            { "BBBs", "Neu", "-ooooooooooooo", "13 / Rechner zieht" },
            { "Ts", "Shape3", "--oooooooooooo", "12 / Sie ziehen" },
            { "sdr", "Shape4", "--xxoooooooooo", "10 / Sie ziehen" },
            { "BBBe", "Neu", "----oooooooooo", "10 / Rechner zieht" },
            { "Tr", "Shape6", "-----ooooooooo", "9 / Sie ziehen" },
            { "sds", "Shape7", "-----xxooooooo", "7 / Sie ziehen" },
            { "BBBs", "Neu", "-------ooooooo", "7 / Rechner zieht" },
            { "Ts", "Shape9", "--------oooooo", "6 / Sie ziehen" },
            { "dsus", "Shape9", "--------xxoooo", "4 / Sie ziehen" },
            { "BBr", "Neu", "----------oooo", "4 / Rechner zieht" },
            { "Ts", "Shape12", "-----------ooo", "3 / Sie ziehen" },
            { "sds", "Shape13", "-----------xxo", "1 / Sie ziehen" },
            { "BBBs", "Neu", "-------------o", "1 / Rechner zieht" },
            { "Ts", "Neu", "--------------", "0 / Sie haben gewonnen !" },
        });
    if (testing::Test::HasFatalFailure())
        return;
    // "Neu" deals a new heap; the greyed "Rechner" lets Tab go on to its top stick.
    play.Keys("s");
    EXPECT_TRUE(Eventually([&] { return play.Sticks().startsWith("oooooooooo") && !play.Sticks().contains('x'); }))
        << play.Sticks().toStdString();
    play.Keys("T");
    EXPECT_TRUE(Eventually([&] { return play.Focused() == "Shape1"; })) << play.Focused().toStdString();
    EXPECT_EQ(play.game->Close(), 0) << play.game->Ending().toStdString();
}
