// SPDX-License-Identifier: MIT
#include "ClickSwapReadings.h"
#include "ShapeCycleReadings.h"
#include "StickGameReadings.h"
#include "TipCardReadings.h"
#include "WaylandSuite.h"

// Each program natively on Wayland, played along its main path with the compositor's
// pointer and keyboard, read back from the screen and as a screen reader reads it.

namespace {

// The stored outer size holds: without server-side borders the window is all client area.
TEST(OnWayland, EachWindowHasItsStoredSize)
{
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const QSize size = StoredLayout::Of(name).Frame();
        auto program = StartNative(name);
        EXPECT_EQ(program->Frame().size(), size);
        EXPECT_EQ(program->Close(), 0) << program->Ending().toStdString();
    }
}

class TipCardOnWayland : public testing::Test {
protected:
    QString Count() const { return tipcard::CountSaid(window); }

    void Expect(const std::vector<int>& ticks, const char* count)
    {
        ASSERT_TRUE(Eventually([&] { return tipcard::TicksShown(card->Grab()) == ticks; }));
        EXPECT_EQ(tipcard::TicksSaid(window), ticks);
        EXPECT_TRUE(Eventually([&] { return Count() == count; })) << "a screen reader reads " << Count().toStdString();
    }

    void Tick(int n) { card->Click(tipcard::InBox(n).x(), tipcard::InBox(n).y()); }

    QString Memo(int memo) const { return window.ChildrenWithRole("text").at(memo).Text(); }
    bool Holds(int memo, const QString& text) const
    {
        return Eventually([&] { return Memo(memo) == text; });
    }

    std::unique_ptr<NativeProgram> card = StartNative("tipcard");
    Accessible window = AccessibleWindow(card->Pid());
};

TEST_F(TipCardOnWayland, SixTicksARefusedSeventhTheListingAndTheMemos)
{
    EXPECT_EQ(window.Name(), "Zahlwahl1");
    // Box 1 has the focus: the space key ticks it, Tab moves on to box 2.
    card->Type({ "-k", "space" });
    Expect({ 1 }, "1");
    card->Type({ "-k", "Tab", "-k", "space" });
    Expect({ 1, 2 }, "2");
    for (int n : { 49, 17, 41, 30 })
        Tick(n);
    Expect({ 1, 2, 17, 30, 41, 49 }, "6");
    Tick(20);
    Expect({ 1, 2, 17, 30, 41, 49 }, "6");
    Tick(2);
    Tick(20);
    Expect({ 1, 17, 20, 30, 41, 49 }, "6");

    card->Click(tipcard::OnTipButton().x(), tipcard::OnTipButton().y());
    EXPECT_TRUE(Holds(0, "1\n17\n20\n30\n41\n49\n")) << Memo(0).toStdString();

    // Typing, umlaut included, and the clipboard in the second memo.
    const QPoint secondMemo = tipcard::MemoBounds(1).topLeft() + QPoint(66, 8);
    card->Click(secondMemo.x(), secondMemo.y());
    card->Type({ "Glück" });
    ASSERT_TRUE(Holds(1, "Glück\n")) << Memo(1).toStdString();
    card->Type({ "-M", "ctrl", "a", "x", "-m", "ctrl" });
    ASSERT_TRUE(Holds(1, ""));
    card->Type({ "-M", "ctrl", "v", "v", "-m", "ctrl" });
    EXPECT_TRUE(Holds(1, "Glück\nGlück\n")) << Memo(1).toStdString();
    EXPECT_EQ(card->Close(), 0) << card->Ending().toStdString();
}

class StickGameOnWayland : public testing::Test {
protected:
    static QPoint Stick(int i) { return stickgame::Stick(i); }

    // Per slot as the screen shows it: '-' taken, 'o' lying, 'x' marked.
    QString Sticks() { return stickgame::SticksShown(game->Grab()); }
    // The count and status texts as a screen reader reads them.
    QString Said() const { return stickgame::Said(window); }

    void Expect(const char* sticks, const char* said)
    {
        ASSERT_TRUE(Eventually([&] { return Sticks() == sticks; })) << "the screen shows " << Sticks().toStdString();
        EXPECT_EQ(stickgame::SticksSaid(window), sticks);
        EXPECT_TRUE(Eventually([&] { return Said() == said; })) << "a screen reader reads " << Said().toStdString();
    }

    void Mark(int i, int button = 1) { game->Click(Stick(i).x(), Stick(i).y(), button); }

    std::unique_ptr<NativeProgram> game = StartNative("stickgame");
    Accessible window = AccessibleWindow(game->Pid());
};

TEST_F(StickGameOnWayland, MarksWithEveryButtonTakesAndTheComputersMove)
{
    EXPECT_EQ(window.Name(), "Stabduell");
    Expect("oooooooooooooo", "14 / Sie ziehen");
    Mark(1);
    Mark(2, 3);
    Expect("xxoooooooooooo", "12 / Sie ziehen");
    Mark(3, 2);  // a third mark is refused
    Expect("xxoooooooooooo", "12 / Sie ziehen");
    Mark(2, 2);
    Expect("xooooooooooooo", "13 / Sie ziehen");
    // The focus starts on "Nehmen": the space key takes.
    game->Type({ "-k", "space" });
    Expect("-ooooooooooooo", "13 / Rechner zieht");
    game->Click(76, 426);  // "Rechner"
    Expect("--oooooooooooo", "12 / Sie ziehen");
    // A double click marks and unmarks.
    game->DoubleClick(Stick(3).x(), Stick(3).y());
    Mark(4);
    Expect("--oxoooooooooo", "11 / Sie ziehen");
    game->Click(76, 400);  // "Nehmen"
    Expect("--o-oooooooooo", "11 / Rechner zieht");
    EXPECT_EQ(game->Close(), 0) << game->Ending().toStdString();
}

TEST(ShapeCycleOnWayland, TwelvePressesGoTwiceRound)
{
    using namespace shapecycle;
    auto cycle = StartNative("shapecycle");
    const auto shown = [&] { return KindShown(cycle->Grab()); };
    ASSERT_EQ(shown(), Rectangle);
    const std::vector<Accessible> figures = AccessibleWindow(cycle->Pid()).ChildrenWithRole("graphic");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures.front().Description(), "weiß");
    const Kind order[] = { Square, RoundRect, RoundSquare, Ellipse, Circle, Rectangle };
    for (int press = 0; press < 12; ++press) {
        if (press % 4 == 3)
            cycle->Type({ "-k", "space" });  // "ändern" has the focus
        else
            cycle->Click(press % 2 ? 40 : 64, 82);  // apart, so that no two make a double click
        const Kind expected = order[press % 6];
        ASSERT_TRUE(Eventually([&] { return shown() == expected; }))
            << "press " << press + 1 << " shows kind " << shown() << ", not " << expected;
    }
    EXPECT_EQ(cycle->Close(), 0) << cycle->Ending().toStdString();
}

class ClickSwapOnWayland : public testing::Test {
protected:
    bool Shows(const QColor& colour) { return swap->Shows(32, 32, colour); }
    void PressFigure(int button = 1) { swap->Click(button == 1 ? 24 : 40, 32, button); }
    bool Says(const char* colour) const
    {
        return Eventually([&] { return clickswap::FigureSaid(AccessibleWindow(swap->Pid())) == colour; });
    }

    std::unique_ptr<NativeProgram> swap = StartNative("clickswap");
};

// The accelerators in every form: the letter in either case, with or without Alt, the umlaut too.
TEST_F(ClickSwapOnWayland, AcceleratorsInEveryFormAndTheFiguresButtons)
{
    const QColor background = swap->Pixel(32, 32);
    swap->Type({ "ä" });  // "&Ändern" before "&Erzeuge" does nothing
    PressFigure();
    ASSERT_TRUE(Shows(background));
    swap->Type({ "-M", "alt", "e", "-m", "alt" });
    ASSERT_TRUE(Shows(kWhite));
    EXPECT_TRUE(Says("weiß"));
    for (const auto& [button, colour, said] : clickswap::kEachButtonFromWhite) {
        PressFigure(button);
        ASSERT_TRUE(Shows(colour)) << "after a press of button " << button;
        EXPECT_TRUE(Says(said));
    }

    swap->Type({ "-M", "alt", "ä", "-m", "alt" });
    PressFigure();
    ASSERT_TRUE(Shows(kLime));
    PressFigure(3);
    ASSERT_TRUE(Shows(kNavy));
    EXPECT_TRUE(Says("marineblau"));
    swap->Type({ "Ä" });
    PressFigure();
    ASSERT_TRUE(Shows(kBlue));
    swap->Type({ "-M", "alt", "-M", "shift", "a", "-m", "shift", "-m", "alt" });  // no accelerator: nothing
    swap->Type({ "-M", "shift", "ä", "-m", "shift" });
    PressFigure();
    ASSERT_TRUE(Shows(kLime));
    EXPECT_TRUE(Says("hellgrün"));
    EXPECT_EQ(swap->Close(), 0) << swap->Ending().toStdString();

    // A capital E, and a plain e, create too.
    for (const char* key : { "E", "e" }) {
        swap = StartNative("clickswap");
        swap->Type({ key });
        EXPECT_TRUE(Shows(kWhite)) << key;
        EXPECT_EQ(swap->Close(), 0) << swap->Ending().toStdString();
    }
}

}
