// SPDX-License-Identifier: MIT
#include "tipcard/Form1.h"

#include "GuiTest.h"
#include "LayoutTable.h"
#include "TipCardModel.h"

namespace {

// Beyond the model: the boxes' tab order, the memos' lines.
std::vector<table::Control> Rows()
{
    std::vector<table::Control> rows;
    // The boxes of the first two columns come first, those of the third after the memos.
    for (int n = 1; n <= 49; ++n)
        rows.push_back({ .name = QString("CheckBox%1").arg(n), .tabOrder = n <= 40 ? n - 1 : n + 3, .checked = false });
    rows.insert(rows.end(),
        {
            { .name = "Label1" },
            { .name = "Button1", .tabOrder = 40 },
            { .name = "Button2", .tabOrder = 41 },
            { .name = "Memo1", .tabOrder = 42, .lines = QStringList {} },
            { .name = "Memo2", .tabOrder = 43, .lines = QStringList { "" } },
        });
    return rows;
}

// The form is made with the fixture, before SetUp shows it, so each test gets a fresh one.
class TipCardLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(TipCardLayout, TheWindowIsBuiltAsModelled)
{
    table::ExpectBuiltAsModelled(*form, "tipcard", tipcard::Window(), {}, Rows());
}

// A box without this handler would neither refresh the count nor refuse a seventh tick when
// clicked.
TEST_F(TipCardLayout, EveryBoxRunsTheCountingHandler)
{
    for (int n = 1; n <= 49; ++n)
        EXPECT_TRUE(form->FindComponentOf<TCheckBox>(QString("CheckBox%1").arg(n))->OnClick.Names(&TForm1::CheckBox1Click)) << n;
}

}
