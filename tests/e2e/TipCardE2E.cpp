#include "Suite.h"

#include <X11/keysym.h>

#include <algorithm>

namespace {

constexpr int kTops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215, 228, 241, 254 };

class TipCardE2E : public testing::Test {
protected:
    QRect BoxOf(int n) const
    {
        const int column = (n - 1) / 20;
        return QRect(std::array { 13, 59, 104 }[column], kTops[(n - 1) % 20], 14, 13);
    }

    // A tick shows as a dark check mark inside the box's square.
    bool Ticked(const QImage& screen, int n) const
    {
        const QRect square = BoxOf(n);
        int dark = 0;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left() + 2; x < square.left() + 12; ++x)
                dark += qGray(screen.pixel(x, y)) < 90;
        }
        return dark >= 6;
    }

    std::vector<int> Ticks() const
    {
        const QImage screen = X().Grab(card->Client());
        std::vector<int> ticks;
        for (int n = 1; n <= 49; ++n) {
            if (Ticked(screen, n))
                ticks.push_back(n);
        }
        return ticks;
    }

    bool ShowsTicks(const std::vector<int>& expected) const
    {
        return Eventually([&] { return Ticks() == expected; });
    }

    void Tick(int n) { card->Click(BoxOf(n).left() + 6, BoxOf(n).center().y()); }

    // The count as a screen reader reads it.
    QString Count() const { return window.ChildrenWithRole("label").at(0).Name(); }
    bool Says(const char* count) const { return Eventually([&] { return Count() == count; }); }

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

    void Expect(const std::vector<int>& ticks, const char* count)
    {
        ASSERT_TRUE(ShowsTicks(ticks));
        EXPECT_EQ(TicksSaid(), ticks);
        EXPECT_TRUE(Says(count)) << "a screen reader reads " << Count().toStdString();
    }

    std::unique_ptr<Program> card = Start("tipcard");
    Accessible window = AccessibleWindow(*card);
};

TEST_F(TipCardE2E, SixTicksARefusedSeventhAndTheListing)
{
    EXPECT_EQ(card->Client(), QRect(511, 258, 312, 410));
    EXPECT_EQ(window.Name(), "Zahlwahl1");
    EXPECT_EQ(Count(), "Label1");
    // Box 1 has the focus: the space key ticks it, Tab moves on to box 2.
    card->Key(XK_space);
    Expect({ 1 }, "1");
    card->Key(XK_Tab);
    card->Key(XK_space);
    Expect({ 1, 2 }, "2");
    for (int n : { 49, 17, 41 })
        Tick(n);
    Expect({ 1, 2, 17, 41, 49 }, "5");
    Tick(30);
    Expect({ 1, 2, 17, 30, 41, 49 }, "6");
    Tick(20);
    Expect({ 1, 2, 17, 30, 41, 49 }, "6");
    Tick(2);
    Expect({ 1, 17, 30, 41, 49 }, "5");
    Tick(20);
    Expect({ 1, 17, 20, 30, 41, 49 }, "6");

    const std::vector<Accessible> memos = window.ChildrenWithRole("text");
    ASSERT_EQ(memos.size(), 2u);
    card->Click(185, 23);  // "Tip abgeben"
    EXPECT_TRUE(Eventually([&] { return memos[0].Text() == "1\n17\n20\n30\n41\n49\n"; })) << memos[0].Text().toStdString();
    card->Click(185, 23);
    EXPECT_EQ(memos[0].Text(), "1\n17\n20\n30\n41\n49\n");
    EXPECT_EQ(memos[1].Text(), "\n");
    EXPECT_EQ(card->Close(), 0);
}

}
