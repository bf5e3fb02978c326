// SPDX-License-Identifier: MIT
#include "SelectionOwner.h"
#include "Suite.h"
#include "TipCardReadings.h"

#include <X11/keysym.h>

namespace {

// The tip card's two memos: pastes and drops, with the X selections as other programs
// on a desktop leave them, and undoing a listing, with the keys a user presses.
class MemoE2E : public testing::Test {
protected:
    void SetUp() override { X().DropSelections(); }

    // A point on the first line of a memo, right of any short text.
    static QPoint EndOfFirstLine(int memo) { return tipcard::MemoBounds(memo).topLeft() + QPoint(66, 8); }

    QString Text(int memo) const
    {
        const std::vector<Accessible> memos = window.ChildrenWithRole("text");
        return memo < int(memos.size()) ? memos[memo].Text() : QString("(the memo is gone)");
    }
    bool Holds(int memo, const QString& text) const { return Eventually([&] { return Text(memo) == text; }); }

    void TypeInto(int memo, const char* text)
    {
        card->Click(EndOfFirstLine(memo).x(), EndOfFirstLine(memo).y());
        card->Type(text);
    }

    void MiddleClick(int memo) { card->Click(EndOfFirstLine(memo).x(), EndOfFirstLine(memo).y(), 2); }

    // Whether a drop onto the empty first memo would be taken: it then draws the drop
    // cursor at the start of its first line, left of where the pointer and the drag's
    // picture are.
    static bool ShowsDropCursor(const Program& target)
    {
        const QRect inside(tipcard::MemoBounds(0).topLeft() + QPoint(2, 2), QSize(8, 20));
        const QImage image = X().Grab(QRect(target.At(inside.x(), inside.y()), inside.size()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
            }
        }
        return false;
    }

    // Types a word of at least eight letters into the second memo of `source` (this card
    // or another), selects it with a double click and drags it onto this card's first memo.
    void DragWordOntoTheFirstMemo(Program& source, const char* word)
    {
        source.Click(EndOfFirstLine(1).x(), EndOfFirstLine(1).y());
        source.Type(word);
        const QPoint at = tipcard::MemoBounds(1).topLeft() + QPoint(12, 8);
        source.DoubleClick(at.x(), at.y());
        ASSERT_TRUE(Eventually([] { return X().SelectionOwned("PRIMARY"); })) << "the word was not selected";
        // A press within the drag distance of a double click, before the text box's
        // triple-click time has passed, selects the whole line instead of dragging. That
        // time runs in the program, from when it got round to the double click, however
        // late on a busy machine: the drag starts further along the word.
        const QPoint grip = at + QPoint(11, 0);
        const QPoint target = tipcard::MemoBounds(0).topLeft() + QPoint(40, 40);
        EXPECT_TRUE(X().Drag(source.At(grip.x(), grip.y()), card->At(target.x(), target.y()),
            [&] { return ShowsDropCursor(*card); }));
        EXPECT_TRUE(Holds(0, word)) << Text(0).toStdString();
    }

    std::unique_ptr<Program> card = Start("tipcard");
    Accessible window = AccessibleWindow(*card);
};

// A memo takes the desktop's input method: a dead key and the compose key compose in it.
TEST_F(MemoE2E, DeadKeysAndTheComposeKeyComposeInIt)
{
    struct Typing {
        const char* variant;
        const char* options;
        std::vector<quint32> keys;
    };
    // us(intl): the apostrophe's key gives the dead acute. compose:ralt: the right Alt
    // key is the compose key.
    const Typing typings[] = {
        { "intl", "", { XK_apostrophe, XK_e } },
        { "", "compose:ralt", { XK_Alt_R, XK_quotedbl, XK_a } },
    };
    QString typed;
    for (const Typing& typing : typings) {
        X().SetKeyboard("us", typing.variant, typing.options);
        card = Start("tipcard");
        window = AccessibleWindow(*card);
        card->Click(EndOfFirstLine(0).x(), EndOfFirstLine(0).y());
        // Keys go to the memo once it has the focus, and to its input method with it.
        ASSERT_TRUE(Eventually([&] {
            const std::vector<Accessible> memos = window.ChildrenWithRole("text");
            return !memos.empty() && memos[0].Is(State::Focused);
        }));
        for (const quint32 key : typing.keys)
            card->KeyOnUsKeyboard(key);
        // The composed letter, once the memo holds one.
        Eventually([&] { return !Text(0).isEmpty(); });
        typed += Text(0);
    }
    X().SetKeyboard("us");
    EXPECT_EQ(typed, "éä");
}

TEST_F(MemoE2E, WithNothingSelectedAnywhereAPasteInsertsNothing)
{
    TypeInto(0, "abc");
    TypeInto(1, "xy");
    ASSERT_TRUE(Holds(0, "abc"));
    ASSERT_TRUE(Holds(1, "xy\n"));
    ASSERT_FALSE(X().SelectionOwned("PRIMARY"));
    ASSERT_FALSE(X().SelectionOwned("CLIPBOARD"));
    MiddleClick(0);
    MiddleClick(1);
    card->Key(XK_v, { XK_Control_L });
    card->Key(XK_Insert, { XK_Shift_L });
    card->Type("z");  // the memo still answers keys after the pastes
    EXPECT_TRUE(Holds(1, "xyz\n"));
    EXPECT_TRUE(card->Alive());
    EXPECT_EQ(Text(0), "abc");
    EXPECT_EQ(card->Close(), 0);
}

TEST_F(MemoE2E, AnOwnerOfferingNoTextPastesNothing)
{
    for (SelectionOwner::Offer offer : { SelectionOwner::Offer::Nothing, SelectionOwner::Offer::NoText }) {
        SCOPED_TRACE(offer == SelectionOwner::Offer::Nothing ? "no types at all" : "an image only");
        TypeInto(0, "abc");
        SelectionOwner owner(X().DisplayName(), offer);
        MiddleClick(0);
        EXPECT_TRUE(Eventually([&] { return owner.Requests() > 0; })) << "the paste never asked the owner";
        card->Type("d");
        EXPECT_TRUE(Holds(0, "abcd"));
        ASSERT_TRUE(card->Alive());
        card->Key(XK_a, { XK_Control_L });
        card->Key(XK_Delete);
        ASSERT_TRUE(Holds(0, ""));
    }
    EXPECT_EQ(card->Close(), 0);
}

TEST_F(MemoE2E, AnOwnerOfferingTextHasItInsertedWhereClicked)
{
    TypeInto(0, "abc");
    SelectionOwner owner(X().DisplayName(), SelectionOwner::Offer::Text, "Hallo Wält");
    MiddleClick(0);
    EXPECT_TRUE(Holds(0, "abcHallo Wält"));
    MiddleClick(1);
    EXPECT_TRUE(Holds(1, "Hallo Wält\n"));
    EXPECT_TRUE(card->Alive());
    EXPECT_EQ(card->Close(), 0);
}

// Text that is not valid (a NUL, bytes that are no UTF-8) arrives made valid, so that a
// screen reader reads what the memo shows, all of it.
TEST_F(MemoE2E, PastedTextIsMadeValid)
{
    SelectionOwner owner(X().DisplayName(), SelectionOwner::Offer::Text, QByteArray("Null\0Byte \xff!", 12));
    MiddleClick(0);
    EXPECT_TRUE(Holds(0, "NullByte \uFFFD!")) << Text(0).toStdString();
    EXPECT_EQ(card->Close(), 0);
}

TEST_F(MemoE2E, TextDraggedFromTheOtherMemoIsDropped)
{
    DragWordOntoTheFirstMemo(*card, "ziehtext");
    EXPECT_TRUE(card->Alive());
    EXPECT_EQ(card->Close(), 0);
}

TEST_F(MemoE2E, TextDraggedFromAnotherProgramIsDropped)
{
    auto other = Start("tipcard");
    other->MoveTo(QPoint(100, 300));
    card->MoveTo(QPoint(700, 300));
    DragWordOntoTheFirstMemo(*other, "fremdtext");
    EXPECT_TRUE(card->Alive());
    EXPECT_TRUE(other->Alive());
    EXPECT_EQ(other->Close(), 0);
    EXPECT_EQ(card->Close(), 0);
}

TEST_F(MemoE2E, OneUndoTakesBackTheWholeListing)
{
    const QPoint memo = EndOfFirstLine(0), tip = tipcard::OnTipButton();
    card->Click(memo.x(), memo.y());
    card->Type("mein Tip");
    ASSERT_TRUE(Holds(0, "mein Tip"));
    for (int n : { 1, 3, 21 })
        card->Click(tipcard::InBox(n).x(), tipcard::InBox(n).y());
    card->Click(tip.x(), tip.y());
    ASSERT_TRUE(Holds(0, "1\n3\n21\n"));
    card->Click(memo.x(), memo.y());
    card->Key(XK_z, { XK_Control_L });
    EXPECT_TRUE(Holds(0, "mein Tip")) << Text(0).toStdString();
    card->Key(XK_z, { XK_Control_L, XK_Shift_L });
    EXPECT_TRUE(Holds(0, "1\n3\n21\n")) << Text(0).toStdString();
    // The second memo's stored empty line is where its text starts, not a change.
    card->Click(EndOfFirstLine(1).x(), EndOfFirstLine(1).y());
    card->Key(XK_z, { XK_Control_L });
    card->Type("x");
    EXPECT_TRUE(Holds(1, "x\n")) << Text(1).toStdString();
    EXPECT_EQ(card->Close(), 0);
}

}
