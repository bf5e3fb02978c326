// SPDX-License-Identifier: MIT
#include "TipCardScenario.h"

#include "Eventually.h"
#include "QtPrinters.h"
#include "SuiteBus.h"
#include "TipCardReadings.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace tipcard;

// Plays one continuous session, so each step starts from the ticks, focus and clipboard the steps
// before it left; moving or dropping one changes what the later ones must expect.
void ExpectSixTicksARefusedSeventhTheListingAndTheMemos(Desktop& desktop)
{
    const std::unique_ptr<ProgramWindow> card = desktop.Start("tipcard");
    const Accessible window = AccessibleWindow(card->Pid());
    const auto count = [&] { return ScreenReading(window).Read().count; };
    // Waits for the pixels first, then compares the ticks a screen reader gets, then waits for the
    // count. A failed ASSERT in here leaves only this lambda: the scenario itself goes on with its
    // next step.
    const auto expect = [&](const std::vector<int>& ticks, const char* said) {
        ASSERT_TRUE(Eventually([&] { return TicksShown(card->Grab()) == ticks; }));
        EXPECT_EQ(ScreenReading(window).Read().ticked, ticks);
        EXPECT_TRUE(Eventually([&] { return count() == said; })) << "a screen reader reads " << count().toStdString();
    };
    const auto tick = [&](int n) { card->Click(InBox(n).x(), InBox(n).y()); };

    EXPECT_EQ(window.Name(), "Zahlwahl1");
    EXPECT_EQ(count(), "Label1");
    // Box 1 has the focus: the space key ticks it, Tab moves on to box 2.
    card->Key(XK_space);
    expect({ 1 }, "1");
    card->Key(XK_Tab);
    card->Key(XK_space);
    expect({ 1, 2 }, "2");
    for (int n : { 49, 17, 41 })
        tick(n);
    expect({ 1, 2, 17, 41, 49 }, "5");
    tick(30);
    expect({ 1, 2, 17, 30, 41, 49 }, "6");
    // Box 20 would be the seventh, so ticks and count stay as they were. Unticking box 2 then
    // leaves five, without box 20, and the same click on box 20 now makes it the sixth.
    tick(20);
    expect({ 1, 2, 17, 30, 41, 49 }, "6");
    tick(2);
    expect({ 1, 17, 30, 41, 49 }, "5");
    tick(20);
    expect({ 1, 17, 20, 30, 41, 49 }, "6");

    const std::vector<Accessible> memos = window.ChildrenWithRole("text");
    ASSERT_EQ(memos.size(), 2u);
    const auto holds = [&](int memo, const QString& text) {
        return Eventually([&] { return memos[memo].Text() == text; });
    };
    const QPoint tip = OnTipButton();
    card->Click(tip.x(), tip.y());
    EXPECT_TRUE(holds(0, "1\n17\n20\n30\n41\n49\n")) << memos[0].Text().toStdString();
    // A second listing replaces the first.
    card->Click(tip.x(), tip.y());
    EXPECT_EQ(memos[0].Text(), "1\n17\n20\n30\n41\n49\n");
    // The second memo starts with one stored empty line, which reads as a lone line break; text
    // typed on that line lands before the break.
    EXPECT_EQ(memos[1].Text(), "\n");

    // Typing, umlaut included, and the clipboard in the second memo.
    const QPoint secondMemo = MemoBounds(1).topLeft() + QPoint(66, 8);
    card->Click(secondMemo.x(), secondMemo.y());
    card->Type("Glück");
    ASSERT_TRUE(holds(1, "Glück\n")) << memos[1].Text().toStdString();
    // Selecting all takes the line break along with the word, so the cut leaves nothing at all and
    // two pastes give two full lines.
    card->Key(XK_a, { XK_Control_L });
    card->Key(XK_x, { XK_Control_L });
    ASSERT_TRUE(holds(1, "")) << memos[1].Text().toStdString();
    card->Key(XK_v, { XK_Control_L });
    card->Key(XK_v, { XK_Control_L });
    EXPECT_TRUE(holds(1, "Glück\nGlück\n")) << memos[1].Text().toStdString();
    EXPECT_EQ(card->Close(), 0) << card->Ending().toStdString();
}
