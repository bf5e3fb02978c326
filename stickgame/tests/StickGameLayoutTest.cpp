// SPDX-License-Identifier: MIT
#include "stickgame/Form1.h"
#include "ui/WidgetOf.h"

#include "GuiTest.h"
#include "StickGameModel.h"
#include "StoredLayout.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};

void PrintTo(const Bounds& b, std::ostream* out)
{
    *out << b.left << ',' << b.top << ' ' << b.width << 'x' << b.height;
}

Bounds BoundsOf(const TControl& c)
{
    return { c.Left(), c.Top(), c.Width(), c.Height() };
}

Bounds BoundsOf(const QRect& r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

Bounds WidgetBoundsOf(const TControl& c)
{
    return BoundsOf(WidgetOf(c)->geometry());
}

class StickGameLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    const TShape& StickAbove(int i) { return *form->FindComponentOf<TShape>("Shape" + QString::number(i - 1)); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(StickGameLayout, WindowStandsWhereStored)
{
    const StoredLayout& stored = StoredLayout::Of("stickgame");
    const QRect frame(stored.Corner(), stored.Frame());
    EXPECT_EQ(BoundsOf(*form), BoundsOf(frame));
    // Without decorations on this platform the client area is the whole frame.
    EXPECT_EQ(WidgetOf(*form)->frameGeometry(), frame);
    EXPECT_EQ(form->Caption(), "Stabduell");
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font(), (TFont { "MS Sans Serif", -10, clWindowText, 0 }));
    EXPECT_EQ(WidgetOf(*form)->palette().color(WidgetOf(*form)->backgroundRole()),
        QApplication::palette().color(QPalette::Window));
}

TEST_F(StickGameLayout, SticksStandInTheStoredColumnAsWhiteRectangles)
{
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE("Shape" + std::to_string(i));
        const TShape& stick = *form->FindComponentOf<TShape>("Shape" + QString::number(i));
        EXPECT_EQ(BoundsOf(stick), BoundsOf(stickgame::StickBounds(i)));
        EXPECT_EQ(WidgetBoundsOf(stick), BoundsOf(stick));
        // One column, each stick below the one before.
        if (i > 1) {
            EXPECT_EQ(stick.Left(), StickAbove(i).Left());
            EXPECT_GT(stick.Top(), StickAbove(i).Top() + StickAbove(i).Height());
        }
        EXPECT_EQ(stick.Shape(), stRectangle);
        EXPECT_EQ(stick.Brush.Color(), clWhite);
        EXPECT_EQ(stick.Pen.Color(), clBlack);
        EXPECT_EQ(stick.Pen.Width(), 1);
        EXPECT_TRUE(stick.Visible());
        EXPECT_TRUE(stick.OnMouseDown.Names(&TForm1::Shape1MouseDown));
    }
}

TEST_F(StickGameLayout, ButtonsStandOneBelowAnotherAndStartEnabled)
{
    struct Row {
        TButton* button;
        const char* caption;
    };
    const TButton* above = nullptr;
    for (const Row& row : { Row { form->Button_Nehmen, "Nehmen" }, Row { form->Button_Rechnerzug, "Rechner" },
             Row { form->Button_Neu, "Neu" } }) {
        SCOPED_TRACE(row.caption);
        const Bounds stored = BoundsOf(StoredLayout::Of("stickgame")[row.button->Name()].bounds);
        EXPECT_EQ(row.button->Caption(), row.caption);
        EXPECT_EQ(BoundsOf(*row.button), stored);
        EXPECT_EQ(WidgetBoundsOf(*row.button), stored);
        EXPECT_TRUE(row.button->Enabled());
        if (above) {
            EXPECT_EQ(row.button->Left(), above->Left());
            EXPECT_GT(row.button->Top(), above->Top() + above->Height());
        }
        above = row.button;
    }
}

TEST_F(StickGameLayout, LabelsHaveTheirOwnFontsAndFitTheirText)
{
    struct Row {
        TLabel* label;
        const char* caption;
        int fontHeight;
        TAlignment alignment;
    };
    for (const Row& row : { Row { form->Label_Anzahl, "14", -15, taCenter },
             Row { form->Label_Status, "Sie ziehen", -16, taLeftJustify } }) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.label->Caption(), row.caption);
        EXPECT_EQ(row.label->Alignment(), row.alignment);
        EXPECT_EQ(row.label->Font(), (TFont { "MS Sans Serif", row.fontHeight, clWindowText, 0 }));
        EXPECT_EQ(WidgetOf(*row.label)->font().pixelSize(), -row.fontHeight);
        const QFontMetrics metrics(WidgetOf(*row.label)->font());
        const QPoint corner = StoredLayout::Of("stickgame")[row.label->Name()].bounds.topLeft();
        EXPECT_EQ(BoundsOf(*row.label),
            (Bounds { corner.x(), corner.y(), metrics.horizontalAdvance(row.caption), metrics.height() }));
    }
}

TEST_F(StickGameLayout, StatusLabelGrowsToTheRightKeepingItsLeftEdge)
{
    const int left = form->Label_Status->Left(), before = form->Label_Status->Width();
    form->Label_Status->SetCaption("Sie haben gewonnen !");
    EXPECT_EQ(form->Label_Status->Left(), left);
    EXPECT_GT(form->Label_Status->Width(), before);
    EXPECT_EQ(WidgetOf(*form->Label_Status)->width(), form->Label_Status->Width());
}

TEST_F(StickGameLayout, MissingFaceIsReplacedByAFreeSans)
{
    const QFontInfo used(WidgetOf(*form)->font());
    EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans") << used.family().toStdString();
}

// The buttons in their stored order, then the sticks in heap order, and round again.
TEST_F(StickGameLayout, FocusStartsOnNehmenAndTabRunsNehmenNeuRechnerThenTheSticks)
{
    EXPECT_EQ(gui::Focused(*form), form->Button_Nehmen);
    std::vector<TControl*> chain { form->Button_Neu, form->Button_Rechnerzug };
    for (int i = 1; i <= 14; ++i)
        chain.push_back(form->FindComponentOf<TShape>("Shape" + QString::number(i)));
    chain.push_back(form->Button_Nehmen);
    for (TControl* next : chain) {
        gui::Type(*form, Qt::Key_Tab);
        EXPECT_EQ(gui::Focused(*form), next) << next->Name().toStdString();
    }
}

TEST_F(StickGameLayout, SpaceOnTheFocusedButtonClicksIt)
{
    gui::Type(*form, Qt::Key_Tab);
    gui::Type(*form, Qt::Key_Tab);
    gui::Type(*form, Qt::Key_Space);
    EXPECT_EQ(form->Label_Anzahl->Caption(), "13");
    EXPECT_FALSE(form->Button_Rechnerzug->Enabled());
}

}
