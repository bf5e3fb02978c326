// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <X11/keysym.h>

namespace {

// Undoing a listing in the tip card's memo, with the keys a user presses.
class MemoE2E : public testing::Test {
protected:
    QString Text(int memo) const
    {
        const std::vector<Accessible> memos = window.ChildrenWithRole("text");
        return memo < int(memos.size()) ? memos[memo].Text() : QString("(the memo is gone)");
    }
    bool Holds(int memo, const QString& text) const { return Eventually([&] { return Text(memo) == text; }); }

    std::unique_ptr<Program> card = Start("tipcard");
    Accessible window = AccessibleWindow(*card);
};

TEST_F(MemoE2E, OneUndoTakesBackTheWholeListing)
{
    card->Click(185, 60);
    card->Type("mein Tip");
    ASSERT_TRUE(Holds(0, "mein Tip"));
    for (const QPoint box : { QPoint(19, 19), QPoint(19, 45), QPoint(65, 19) })  // 1, 3 and 21
        card->Click(box.x(), box.y());
    card->Click(185, 23);  // "Tip abgeben"
    ASSERT_TRUE(Holds(0, "1\n3\n21\n"));
    card->Click(185, 60);
    card->Key(XK_z, { XK_Control_L });
    EXPECT_TRUE(Holds(0, "mein Tip")) << Text(0).toStdString();
    card->Key(XK_z, { XK_Control_L, XK_Shift_L });
    EXPECT_TRUE(Holds(0, "1\n3\n21\n")) << Text(0).toStdString();
    // The second memo's stored empty line is where its text starts, not a change.
    card->Click(185, 190);
    card->Key(XK_z, { XK_Control_L });
    card->Type("x");
    EXPECT_TRUE(Holds(1, "x\n")) << Text(1).toStdString();
    EXPECT_EQ(card->Close(), 0);
}

}
