// SPDX-License-Identifier: MIT
#include "stickgame/Form1.h"
#include "ui/WidgetOf.h"

#include "GuiTest.h"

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

Bounds WidgetBoundsOf(const TControl& c)
{
    const QRect r = WidgetOf(c)->geometry();
    return { r.x(), r.y(), r.width(), r.height() };
}

class StickGameLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(StickGameLayout, WindowStandsWhereStored)
{
    EXPECT_EQ(BoundsOf(*form), (Bounds { 758, 48, 192, 618 }));
    // Without decorations on this platform the client area is the whole frame.
    const QRect frame = WidgetOf(*form)->frameGeometry();
    EXPECT_EQ((Bounds { frame.x(), frame.y(), frame.width(), frame.height() }), (Bounds { 758, 48, 192, 618 }));
    EXPECT_EQ(form->Caption(), "Stabduell");
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font(), (TFont { "MS Sans Serif", -10, clWindowText, 0 }));
    EXPECT_EQ(WidgetOf(*form)->palette().color(WidgetOf(*form)->backgroundRole()),
        QApplication::palette().color(QPalette::Window));
}

TEST_F(StickGameLayout, SticksStandInTheStoredColumnAsWhiteRectangles)
{
    const int tops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE("Shape" + std::to_string(i));
        const TShape& stick = *form->FindComponentOf<TShape>("Shape" + QString::number(i));
        EXPECT_EQ(BoundsOf(stick), (Bounds { 26, tops[i - 1], 98, i == 2 ? 13 : 12 }));
        EXPECT_EQ(WidgetBoundsOf(stick), BoundsOf(stick));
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
        Bounds bounds;
    };
    for (const Row& row : { Row { form->Button_Nehmen, "Nehmen", { 46, 390, 60, 20 } },
             Row { form->Button_Rechnerzug, "Rechner", { 46, 416, 60, 20 } },
             Row { form->Button_Neu, "Neu", { 46, 449, 60, 20 } } }) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.button->Caption(), row.caption);
        EXPECT_EQ(BoundsOf(*row.button), row.bounds);
        EXPECT_EQ(WidgetBoundsOf(*row.button), row.bounds);
        EXPECT_TRUE(row.button->Enabled());
    }
}

TEST_F(StickGameLayout, LabelsHaveTheirOwnFontsAndFitTheirText)
{
    struct Row {
        TLabel* label;
        const char* caption;
        int left, top, fontHeight;
        TAlignment alignment;
    };
    for (const Row& row : { Row { form->Label_Anzahl, "14", 65, 59, -15, taCenter },
             Row { form->Label_Status, "Sie ziehen", 33, 26, -16, taLeftJustify } }) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(row.label->Caption(), row.caption);
        EXPECT_EQ(row.label->Alignment(), row.alignment);
        EXPECT_EQ(row.label->Font(), (TFont { "MS Sans Serif", row.fontHeight, clWindowText, 0 }));
        EXPECT_EQ(WidgetOf(*row.label)->font().pixelSize(), -row.fontHeight);
        const QFontMetrics metrics(WidgetOf(*row.label)->font());
        EXPECT_EQ(BoundsOf(*row.label),
            (Bounds { row.left, row.top, metrics.horizontalAdvance(row.caption), metrics.height() }));
    }
}

TEST_F(StickGameLayout, StatusLabelGrowsToTheRightKeepingItsLeftEdge)
{
    const int before = form->Label_Status->Width();
    form->Label_Status->SetCaption("Sie haben gewonnen !");
    EXPECT_EQ(form->Label_Status->Left(), 33);
    EXPECT_GT(form->Label_Status->Width(), before);
    EXPECT_EQ(WidgetOf(*form->Label_Status)->width(), form->Label_Status->Width());
}

TEST_F(StickGameLayout, MissingFaceIsReplacedByAFreeSans)
{
    const QFontInfo used(WidgetOf(*form)->font());
    EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans") << used.family().toStdString();
}

TEST_F(StickGameLayout, FocusStartsOnNehmenAndTabRunsNehmenNeuRechner)
{
    EXPECT_EQ(gui::Focused(*form), form->Button_Nehmen);
    for (TControl* next : std::initializer_list<TControl*> { form->Button_Neu, form->Button_Rechnerzug, form->Button_Nehmen }) {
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
