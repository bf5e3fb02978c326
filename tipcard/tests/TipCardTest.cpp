// SPDX-License-Identifier: MIT
#include "tipcard/Form1.h"
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "ClickCounter.h"
#include "GuiTest.h"
#include "TipCardWidgets.h"

#include <QTest>

#include <vector>

namespace {

// Drives the tip card's form inside the test process and checks the ticks, the count, the listing
// and the tab order on its widgets. Each test gets a form of its own, shown in SetUp() before any
// press or key. The cap is tested by a table of toggle sequences, each played by mouse, by space
// key and by program, because the click handler has to hold the limit whichever way a box changes.
// The remaining tests cover single behaviours, such as the nested handler run and the stored
// caption.
class TipCard : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    TCheckBox& Box(int n) { return *form->FindComponentOf<TCheckBox>("CheckBox" + QString::number(n)); }

    std::vector<int> Ticked() const { return tipcard::ShownBy(*form).ticked; }

    // A press on the tick square of box n.
    void PressBox(int n)
    {
        TCheckBox& box = Box(n);
        // The point is in the form's coordinates, six pixels into the square and halfway down the
        // box.
        gui::PressAt(*form, QPoint(box.Left() + 6, box.Top() + box.Height() / 2));
    }

    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

enum class Toggle { Mouse, SpaceKey, Program };

struct Ticking {
    const char* name;
    // Toggled in this order; a number that comes again is toggled back if its tick was kept.
    std::vector<int> toggles;
    // Must be ascending, as ShownBy() collects the ticks by number.
    std::vector<int> ticked;
    const char* count;
};

const char* NameOf(Toggle toggle)
{
    // Indexed by the enum's value, so the names must keep the order of Toggle's enumerators.
    static const char* ways[] = { "Mouse", "SpaceKey", "Program" };
    return ways[int(toggle)];
}

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter.
void PrintTo(Toggle toggle, std::ostream* out)
{
    *out << NameOf(toggle);
}

void PrintTo(const Ticking& ticking, std::ostream* out)
{
    *out << ticking.name;
}

class TipCardCap : public TipCard, public testing::WithParamInterface<std::tuple<Toggle, Ticking>> {
protected:
    // Shares its name with the enum. `Toggle::Mouse` still means the enum, since a lookup before
    // `::` ignores functions.
    void Toggle(int n)
    {
        switch (std::get<0>(GetParam())) {
        case Toggle::Mouse:
            PressBox(n);
            break;
        case Toggle::SpaceKey:
            // The key goes to the widget with the focus, so the box needs it first.
            WidgetOf(Box(n))->setFocus();
            gui::Type(*form, Qt::Key_Space);
            break;
        case Toggle::Program:
            Box(n).SetChecked(!Box(n).Checked());
            break;
        }
    }
};

std::string NameOfTicking(const testing::TestParamInfo<std::tuple<Toggle, Ticking>>& info)
{
    // Gives names such as "Mouse_One". GoogleTest accepts only letters, digits and underscores
    // here, and each name must be unique.
    return std::string(NameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

TEST_P(TipCardCap, KeepsAtMostSixAndCountsThem)
{
    const Ticking& row = std::get<1>(GetParam());
    for (int n : row.toggles)
        Toggle(n);
    EXPECT_EQ(Ticked(), row.ticked);
    EXPECT_EQ(form->Label1->Caption(), row.count);
}

// Three ways times eight sequences make 24 tests. In "AFreedPlaceCanBeTicked" the first 7 is
// refused as the seventh tick, the 1 is then unticked, and the second 7 stays, leaving 2 to 7. In
// "LastBoxesOfEachColumn" box 39 comes seventh and is refused.
INSTANTIATE_TEST_SUITE_P(Sequences, TipCardCap,
    testing::Combine(testing::Values(Toggle::Mouse, Toggle::SpaceKey, Toggle::Program),
        testing::Values(Ticking { "One", { 17 }, { 17 }, "1" },
            Ticking { "SixStay", { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 5, 6 }, "6" },
            Ticking { "SeventhIsUndone", { 3, 9, 17, 25, 41, 49, 30 }, { 3, 9, 17, 25, 41, 49 }, "6" },
            Ticking { "EighthIsUndoneToo", { 1, 2, 3, 4, 5, 6, 7, 8 }, { 1, 2, 3, 4, 5, 6 }, "6" },
            Ticking { "UntickingLowersTheCount", { 1, 2, 3, 2 }, { 1, 3 }, "2" },
            Ticking { "UntickingAllSixShowsZero", { 1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1 }, {}, "0" },
            Ticking { "AFreedPlaceCanBeTicked", { 1, 2, 3, 4, 5, 6, 7, 1, 7 }, { 2, 3, 4, 5, 6, 7 }, "6" },
            Ticking { "LastBoxesOfEachColumn", { 20, 40, 49, 21, 41, 1, 39 }, { 1, 20, 21, 40, 41, 49 }, "6" })),
    NameOfTicking);

TEST_F(TipCard, CountShowsTheStoredCaptionUntilATickChanges)
{
    EXPECT_EQ(form->Label1->Caption(), "Label1");
    EXPECT_TRUE(Ticked().empty());
    // Listing the tip does not touch the count; only the boxes' handler writes it.
    gui::Click(*form->Button1);
    EXPECT_EQ(form->Label1->Caption(), "Label1");
}

TEST_F(TipCard, ARefusedSeventhTickRunsTheHandlerNestedAndEndsAtSix)
{
    for (int n : { 1, 2, 3, 4, 5, 6 })
        PressBox(n);
    // Counts the runs of the window's own handler on box 7.
    ClickCounter counter(Box(7).OnClick);
    PressBox(7);
    // The press is the first run; its SetChecked(false) raises the second, which counts six,
    // unticks nothing and so ends the nesting.
    EXPECT_EQ(counter.Runs(), 2);
    EXPECT_FALSE(Box(7).Checked());
    EXPECT_EQ(form->Label1->Caption(), "6");
}

TEST_F(TipCard, TheTipIsListedSmallestFirst)
{
    for (int n : { 49, 3, 17 })
        PressBox(n);
    // The listing walks the boxes from 1 to 49, so the order of the presses, 49, 3, 17, leaves no
    // trace in it.
    gui::Click(*form->Button1);
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "3", "17", "49" }));
    ASSERT_EQ(form->Memo1->Lines.Count(), 3);
    EXPECT_EQ(form->Memo1->Lines[2], "49");
    gui::Click(*form->Button1);
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "3", "17", "49" }));
}

TEST_F(TipCard, ListingNothingLeavesTheListEmpty)
{
    gui::Click(*form->Button1);
    EXPECT_EQ(form->Memo1->Lines.Count(), 0);
    EXPECT_EQ(form->Memo1->Lines.Text(), "");
}

TEST_F(TipCard, ListingReplacesWhatTheUserTyped)
{
    gui::Click(*form->Memo1);
    QTest::keyClicks(WidgetOf(*form->Memo1), "Hallo");
    gui::Type(*form, Qt::Key_Return);
    QTest::keyClicks(WidgetOf(*form->Memo1), "Welt");
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "Hallo", "Welt" }));
    PressBox(8);
    gui::Click(*form->Button1);
    EXPECT_EQ(LinesOf(form->Memo1->Lines), QStringList { "8" });
}

TEST_F(TipCard, ZiehungChangesNothing)
{
    PressBox(5);
    gui::Click(*form->Button2);
    EXPECT_EQ(Ticked(), std::vector<int> { 5 });
    EXPECT_EQ(form->Label1->Caption(), "1");
    // No line at all here, while the second memo keeps its one stored empty line: a count of 0 and
    // a list holding "" are different states.
    EXPECT_EQ(form->Memo1->Lines.Count(), 0);
    EXPECT_EQ(LinesOf(form->Memo2->Lines), QStringList { "" });
}

TEST_F(TipCard, TabVisitsTheControlsInTheStoredOrder)
{
    std::vector<TControl*> order;
    for (int n = 1; n <= 40; ++n)
        order.push_back(&Box(n));
    order.insert(order.end(), { form->Button1, form->Button2, form->Memo1, form->Memo2 });
    for (int n = 41; n <= 49; ++n)
        order.push_back(&Box(n));
    // Box 1 again, to see that Tab wraps round after box 49: 54 entries, 53 presses of Tab.
    order.push_back(&Box(1));

    EXPECT_EQ(gui::Focused(*form), order.front());
    for (size_t i = 1; i < order.size(); ++i) {
        gui::Type(*form, Qt::Key_Tab);
        // Stops at the first wrong control, as every later step would start from the wrong place.
        ASSERT_EQ(gui::Focused(*form), order[i]) << "step " << i << ", expected " << order[i]->Name().toStdString();
    }
}

}
