#include "Suite.h"

#include <X11/keysym.h>

namespace {

constexpr int kTops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };

class StickGameE2E : public testing::Test {
protected:
    // The middle of stick i.
    QPoint Stick(int i) const { return { 26 + 49, kTops[i - 1] + 6 }; }

    // Per slot as the screen shows it: '-' taken, 'o' lying, 'x' marked.
    QString Sticks() const
    {
        const QImage screen = X().Grab(game->Client());
        QString sticks;
        for (int i = 1; i <= 14; ++i) {
            const QColor centre = screen.pixelColor(Stick(i));
            const QColor edge = screen.pixelColor(Stick(i).x(), kTops[i - 1]);
            sticks += edge != kBlack ? '-' : centre == kRed ? 'x' : centre == kWhite ? 'o' : '?';
        }
        return sticks;
    }

    bool ShowsSticks(const QString& expected) const
    {
        return Eventually([&] { return Sticks() == expected; });
    }

    void Mark(int i, int button = 1) { game->Click(Stick(i).x(), Stick(i).y(), button); }
    void Nehmen() { game->Click(76, 400); }
    void Rechner() { game->Click(76, 426); }
    void Neu() { game->Click(76, 459); }

    std::unique_ptr<Program> game = Start("stickgame");
};

TEST_F(StickGameE2E, WindowStandsWhereItsLayoutSays)
{
    EXPECT_EQ(game->Client(), QRect(758, 48, 192, 618));
    EXPECT_TRUE(ShowsSticks("oooooooooooooo"));
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, AGameToALoss)
{
    struct Step {
        std::function<void()> act;
        const char* sticks;
    };
    const Step steps[] = {
        { [&] { Mark(1); }, "xooooooooooooo" },
        { [&] { Mark(2, 3); }, "xxoooooooooooo" },
        { [&] { Mark(3, 2); }, "xxoooooooooooo" },
        { [&] { Nehmen(); }, "--oooooooooooo" },
        { [&] { Rechner(); }, "----oooooooooo" },
        { [&] { Mark(5); }, "----xooooooooo" },
        { [&] { Nehmen(); }, "-----ooooooooo" },
        { [&] { Rechner(); }, "-------ooooooo" },
        { [&] { Mark(8); Mark(9); }, "-------xxooooo" },
        { [&] { Nehmen(); }, "---------ooooo" },
        { [&] { Rechner(); }, "----------oooo" },
        { [&] { Mark(11); }, "----------xooo" },
        { [&] { Nehmen(); }, "-----------ooo" },
        { [&] { Rechner(); }, "-------------o" },
        { [&] { Mark(14); }, "-------------x" },
        { [&] { Nehmen(); }, "--------------" },
        { [&] { Mark(14); }, "--------------" },
    };
    int n = 0;
    for (const Step& step : steps) {
        step.act();
        ASSERT_TRUE(ShowsSticks(step.sticks)) << "step " << n << ": shows " << Sticks().toStdString();
        ++n;
    }
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, AGameToAWinPlayedWithTheKeyboardToo)
{
    // The focus starts on "Nehmen"; Tab Tab reaches "Rechner".
    game->Key(XK_Tab);
    game->Key(XK_Tab);
    game->Key(XK_space);
    ASSERT_TRUE(ShowsSticks("-ooooooooooooo"));
    const char* afterEachRound[] = { "----oooooooooo", "-------ooooooo", "----------oooo", "-------------o" };
    const int marks[][2] = { { 2, 3 }, { 5, 6 }, { 8, 9 }, { 11, 12 } };
    for (int round = 0; round < 4; ++round) {
        Mark(marks[round][0]);
        Mark(marks[round][1]);
        Nehmen();
        Rechner();
        ASSERT_TRUE(ShowsSticks(afterEachRound[round])) << "round " << round << ": " << Sticks().toStdString();
    }
    Mark(14);
    Nehmen();
    ASSERT_TRUE(ShowsSticks("--------------"));
    Neu();
    EXPECT_TRUE(Eventually([&] { return Sticks().startsWith("oooooooooo") && !Sticks().contains('x'); }))
        << Sticks().toStdString();
    EXPECT_EQ(game->Close(), 0);
}

TEST_F(StickGameE2E, ADoubleClickMarksAndUnmarks)
{
    game->DoubleClick(Stick(4).x(), Stick(4).y());
    Mark(6);
    ASSERT_TRUE(ShowsSticks("oooooxoooooooo"));
    EXPECT_EQ(game->Close(), 0);
}

}
