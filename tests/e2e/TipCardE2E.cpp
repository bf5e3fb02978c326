// SPDX-License-Identifier: MIT
#include "Suite.h"
#include "TipCardReadings.h"

#include <X11/keysym.h>

#include <array>

namespace {

using namespace tipcard;

constexpr int kHeights[] = { 14, 14, 14, 14, 14, 14, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13 };
constexpr int kSquare = 13;

class TipCardE2E : public testing::Test {
protected:
    // The stored bounds of box n.
    QRect Bounds(int n) const
    {
        return QRect(BoxCorner(n), QSize(std::array { 40, 39, 40 }[(n - 1) / 20], kHeights[(n - 1) % 20]));
    }

    bool ShowsTicks(const std::vector<int>& expected) const
    {
        return Eventually([&] { return TicksShown(X().Grab(card->Client())) == expected; });
    }

    void Tick(int n) { card->Click(InBox(n).x(), InBox(n).y()); }

    // The count as a screen reader reads it.
    QString Count() const { return CountSaid(window); }
    bool Says(const char* count) const { return Eventually([&] { return Count() == count; }); }

    void Expect(const std::vector<int>& ticks, const char* count)
    {
        ASSERT_TRUE(ShowsTicks(ticks));
        EXPECT_EQ(TicksSaid(window), ticks);
        EXPECT_TRUE(Says(count)) << "a screen reader reads " << Count().toStdString();
    }

    std::unique_ptr<Program> card = Start("tipcard");
    Accessible window = AccessibleWindow(*card);
};

// Each box's tick square is 13 pixels, centred in the box, its frame whole inside the
// box's stored bounds: four full edges, one pixel wide, whatever the row's height.
TEST_F(TipCardE2E, EveryTickSquareIsWholeInsideItsBox)
{
    const QImage screen = X().Grab(card->Client());
    const QRgb frame = screen.pixel(Bounds(1).left(), Bounds(1).top() + 1);
    ASSERT_NE(frame, screen.pixel(1, 1)) << "no square where box 1 stands";
    for (int n = 1; n <= 49; ++n) {
        SCOPED_TRACE("box " + std::to_string(n));
        const QRect box = Bounds(n);
        const QRect square(box.left(), box.top() + (box.height() - kSquare) / 2, kSquare, kSquare);
        ASSERT_TRUE(box.contains(square));
        // Along each edge, corners aside (they are softened), the frame colour; just
        // inside it, not.
        int broken = 0;
        for (int i = 1; i < kSquare - 1; ++i) {
            for (QPoint edge : { QPoint(square.left() + i, square.top()), QPoint(square.left() + i, square.bottom()),
                     QPoint(square.left(), square.top() + i), QPoint(square.right(), square.top() + i) })
                broken += screen.pixel(edge) != frame;
            if (i < kSquare - 2) {
                for (QPoint inside : { QPoint(square.left() + i, square.bottom() - 1), QPoint(square.right() - 1, square.top() + i) })
                    broken += screen.pixel(inside) == frame;
            }
        }
        EXPECT_EQ(broken, 0);
    }
    EXPECT_EQ(card->Close(), 0);
}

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
    const QPoint tip = tipcard::OnTipButton();
    card->Click(tip.x(), tip.y());
    EXPECT_TRUE(Eventually([&] { return memos[0].Text() == "1\n17\n20\n30\n41\n49\n"; })) << memos[0].Text().toStdString();
    card->Click(tip.x(), tip.y());
    EXPECT_EQ(memos[0].Text(), "1\n17\n20\n30\n41\n49\n");
    EXPECT_EQ(memos[1].Text(), "\n");
    EXPECT_EQ(card->Close(), 0);
}

}
