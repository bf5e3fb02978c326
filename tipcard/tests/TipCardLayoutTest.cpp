// SPDX-License-Identifier: MIT
#include "tipcard/Form1.h"

#include "GuiTest.h"
#include "LayoutTable.h"

namespace {

// The 49 number boxes: three columns, twenty rows of their own tops and heights.
std::vector<table::Control> NumberBoxes()
{
    // tabOrderLess is subtracted from the box's number to give its tab order: boxes 1 to 40 get 0
    // to 39, and boxes 41 to 49 get 44 to 52. The gap from 40 to 43 belongs to the buttons and
    // memos in Controls.
    struct Column {
        int first, last, left, width, tabOrderLess;
    };
    const Column columns[] = { { 1, 20, 13, 40, 1 }, { 21, 40, 59, 39, 1 }, { 41, 49, 104, 40, -3 } };
    // The rows are listed because their steps are uneven (13, then 12, then 13 pixels). All three
    // columns share them, the last using the first nine.
    const int tops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215, 228, 241, 254 };
    const int heights[] = { 14, 14, 14, 14, 14, 14, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13 };
    std::vector<table::Control> boxes;
    for (const Column& column : columns) {
        for (int n = column.first; n <= column.last; ++n) {
            // Box 21 gives 0 and starts the second column at the top; box 49 gives 8, so its top
            // is 115 and its height 13.
            const int row = (n - 1) % 20;
            boxes.push_back({ .name = QString("CheckBox%1").arg(n),
                .bounds = { column.left, tops[row], column.width, heights[row] },
                .caption = QString::number(n),
                .tabOrder = n - column.tabOrderLess,
                .checked = false });
        }
    }
    return boxes;
}

std::vector<table::Control> Controls()
{
    std::vector<table::Control> controls = NumberBoxes();
    // Memo1 is expected to have no line at all, Memo2 a single empty one. Label1 has no tab order
    // to compare.
    controls.insert(controls.end(),
        {
            { .name = "Label1", .bounds = { 52, 280, 32, 13 }, .caption = "Label1" },
            { .name = "Button1", .bounds = { 143, 13, 85, 20 }, .caption = "Tip abgeben", .tabOrder = 40 },
            { .name = "Button2", .bounds = { 143, 156, 85, 20 }, .caption = "Ziehung", .tabOrder = 41 },
            { .name = "Memo1", .bounds = { 150, 46, 72, 98 }, .tabOrder = 42, .lines = QStringList {} },
            { .name = "Memo2", .bounds = { 150, 182, 72, 98 }, .tabOrder = 43, .lines = QStringList { "" } },
        });
    return controls;
}

// The form is made with the fixture, before SetUp shows it, so each test gets a fresh one.
class TipCardLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(TipCardLayout, TheWindowIsBuiltAsTabled)
{
    table::ExpectBuiltAsTabled(*form, "tipcard", { .frame = { 511, 258, 312, 410 }, .caption = "Zahlwahl1" }, Controls());
}

TEST_F(TipCardLayout, TheTestsReadTheLayoutAsBuilt)
{
    table::ExpectTestsReadTheLayoutAsBuilt(*form, "tipcard");
}

// A box without this handler would neither refresh the count nor refuse a seventh tick when
// clicked.
TEST_F(TipCardLayout, EveryBoxRunsTheCountingHandler)
{
    for (int n = 1; n <= 49; ++n)
        EXPECT_TRUE(form->FindComponentOf<TCheckBox>(QString("CheckBox%1").arg(n))->OnClick.Names(&TForm1::CheckBox1Click)) << n;
}

}
