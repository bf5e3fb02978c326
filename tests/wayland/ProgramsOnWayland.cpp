#include "WaylandSuite.h"

#include <algorithm>
#include <array>

// Each program natively on Wayland, played along its main path with the compositor's
// pointer and keyboard, read back from the screen and as a screen reader reads it.

namespace {

// The stored outer size holds: without server-side borders the window is all client area.
TEST(OnWayland, EachWindowHasItsStoredSize)
{
    for (const auto& [name, size] : kStoredSizes) {
        SCOPED_TRACE(name);
        auto program = StartNative(name);
        EXPECT_EQ(program->Frame().size(), size);
        EXPECT_EQ(program->Close(), 0) << program->Ending().toStdString();
    }
}

class TipCardOnWayland : public testing::Test {
protected:
    static QRect BoxOf(int n)
    {
        constexpr int kTops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215,
            228, 241, 254 };
        return QRect(std::array { 13, 59, 104 }[(n - 1) / 20], kTops[(n - 1) % 20], 14, 13);
    }

    // A tick shows as a dark check mark inside the box's square.
    std::vector<int> Ticks()
    {
        const QImage screen = card->Grab();
        std::vector<int> ticks;
        for (int n = 1; n <= 49; ++n) {
            const QRect square = BoxOf(n);
            int dark = 0;
            for (int y = square.top(); y <= square.bottom(); ++y) {
                for (int x = square.left() + 2; x < square.left() + 12; ++x)
                    dark += qGray(screen.pixel(x, y)) < 90;
            }
            if (dark >= 6)
                ticks.push_back(n);
        }
        return ticks;
    }

    std::vector<int> TicksSaid() const
    {
        std::vector<int> ticks;
        for (const Accessible& box : window.ChildrenWithRole("check box")) {
            if (box.Is(State::Checked))
                ticks.push_back(box.Name().toInt());
        }
        std::sort(ticks.begin(), ticks.end());
        return ticks;
    }

    QString Count() const { return window.ChildrenWithRole("label").at(0).Name(); }

    void Expect(const std::vector<int>& ticks, const char* count)
    {
        ASSERT_TRUE(Eventually([&] { return Ticks() == ticks; }));
        EXPECT_EQ(TicksSaid(), ticks);
        EXPECT_TRUE(Eventually([&] { return Count() == count; })) << "a screen reader reads " << Count().toStdString();
    }

    void Tick(int n) { card->Click(BoxOf(n).left() + 6, BoxOf(n).center().y()); }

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

    card->Click(185, 23);  // "Tip abgeben"
    EXPECT_TRUE(Holds(0, "1\n17\n20\n30\n41\n49\n")) << Memo(0).toStdString();

    // Typing, umlaut included, and the clipboard in the second memo.
    card->Click(216, 190);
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
    static constexpr int kTops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
    static QPoint Stick(int i) { return { 75, kTops[i - 1] + 6 }; }

    // Per slot as the screen shows it: '-' taken, 'o' lying, 'x' marked.
    QString Sticks()
    {
        const QImage screen = game->Grab();
        QString sticks;
        for (int i = 1; i <= 14; ++i) {
            const QColor centre = screen.pixelColor(Stick(i));
            const QColor edge = screen.pixelColor(Stick(i).x(), kTops[i - 1]);
            sticks += edge != kBlack ? '-' : centre == kRed ? 'x' : centre == kWhite ? 'o' : '?';
        }
        return sticks;
    }

    // The same as a screen reader tells it, and the count and status texts.
    QString SticksSaid() const
    {
        QString sticks;
        for (const Accessible& stick : window.ChildrenWithRole("graphic"))
            sticks += !stick.Is(State::Showing) ? '-' : stick.Description() == "rot, markiert" ? 'x' : 'o';
        return sticks;
    }
    QString Said() const
    {
        const std::vector<Accessible> labels = window.ChildrenWithRole("label");
        return labels.at(0).Name() + " / " + labels.at(1).Name();
    }

    void Expect(const char* sticks, const char* said)
    {
        ASSERT_TRUE(Eventually([&] { return Sticks() == sticks; })) << "the screen shows " << Sticks().toStdString();
        EXPECT_EQ(SticksSaid(), sticks);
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
    enum Kind { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };
    auto cycle = StartNative("shapecycle");
    // The kind from a few pixels of the 39 by 46 figure at (33, 7).
    const auto shown = [&] {
        const QImage screen = cycle->Grab();
        const auto black = [&](int x, int y) { return screen.pixelColor(33 + x, 7 + y) == kBlack; };
        const bool tall = black(19, 0);
        const int top = tall ? 0 : 3;
        if (black(0, top))
            return tall ? Rectangle : Square;
        if (black(0, top + 8))
            return tall ? RoundRect : RoundSquare;
        return tall ? Ellipse : Circle;
    };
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
        return Eventually([&] {
            const std::vector<Accessible> figures = AccessibleWindow(swap->Pid()).ChildrenWithRole("graphic");
            return !figures.empty() && figures.front().Description() == colour;
        });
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
    PressFigure(1);
    ASSERT_TRUE(Shows(kBlue));
    PressFigure(3);
    ASSERT_TRUE(Shows(kRed));
    EXPECT_TRUE(Says("rot"));
    PressFigure(2);
    ASSERT_TRUE(Shows(kBlue));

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
