// SPDX-License-Identifier: MIT
#include "stickgame/Form1.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"
#include "LayoutTable.h"
#include "StickGameModel.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

// Compares the form, once built and shown, with the modelled window, then checks its colours,
// fonts, handlers and keyboard focus. Each test gets a fixture of its own, so it starts from a new
// form and sees no marks or captions left by another.
class StickGameLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

// Beyond the model: the labels' fonts and alignment, the buttons' tab order.
std::vector<table::Control> Rows()
{
    std::vector<table::Control> rows;
    for (int i = 1; i <= 14; ++i)
        rows.push_back({ .name = QString("Shape%1").arg(i), .figure = table::Figure {} });
    // The height is negative because it stands for a pixel size: -15 is drawn 15 pixels high.
    const auto labelFont = [](int height) { return TFont { "MS Sans Serif", height, clWindowText, 0 }; };
    rows.insert(rows.end(),
        {
            { .name = "Label_Anzahl", .font = labelFont(-15), .alignment = taCenter },
            { .name = "Label_Status", .font = labelFont(-16) },
            { .name = "Button_Nehmen", .tabOrder = 0 },
            { .name = "Button_Neu", .tabOrder = 1 },
            { .name = "Button_Rechnerzug", .tabOrder = 2 },
        });
    return rows;
}

TEST_F(StickGameLayout, TheWindowIsBuiltAsModelled)
{
    table::ExpectBuiltAsModelled(*form, "stickgame", stickgame::Window(), {}, Rows());
}

TEST_F(StickGameLayout, TheWindowIsPaintedInTheDesktopsButtonFace)
{
    EXPECT_EQ(WidgetOf(*form)->palette().color(WidgetOf(*form)->backgroundRole()),
        QApplication::palette().color(QPalette::Window));
}

TEST_F(StickGameLayout, EveryStickRunsTheMarkingHandler)
{
    // Shape1MouseDown finds its stick through Sender, so one handler serves all fourteen; a stick
    // bound to another could not be marked by it.
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(form->FindComponentOf<TShape>("Shape" + QString::number(i))->OnMouseDown.Names(&TForm1::Shape1MouseDown))
            << i;
}

// A label is drawn in its own font and takes the size of its caption in it.
TEST_F(StickGameLayout, LabelsAreDrawnInTheirOwnFontsAndFitTheirText)
{
    for (const TLabel* label : { form->Label_Anzahl, form->Label_Status }) {
        SCOPED_TRACE(label->Name().toStdString());
        const QFont drawn = WidgetOf(*label)->font();
        EXPECT_EQ(drawn.pixelSize(), -label->Font().Height);
        const QFontMetrics metrics(drawn);
        EXPECT_EQ(QSize(label->Width(), label->Height()), QSize(metrics.horizontalAdvance(label->Caption()), metrics.height()));
        // The widget is measured as well, since right figures in the control would not reveal a
        // widget left at another size.
        EXPECT_EQ(WidgetOf(*label)->size(), QSize(label->Width(), label->Height()));
    }
}

TEST_F(StickGameLayout, StatusLabelGrowsToTheRightKeepingItsLeftEdge)
{
    // Both are read before the caption changes, as the longer text must widen the label from its
    // starting "Sie ziehen" without moving it.
    const int left = form->Label_Status->Left(), before = form->Label_Status->Width();
    form->Label_Status->SetCaption("Sie haben gewonnen !");
    EXPECT_EQ(form->Label_Status->Left(), left);
    EXPECT_GT(form->Label_Status->Width(), before);
    EXPECT_EQ(WidgetOf(*form->Label_Status)->width(), form->Label_Status->Width());
}

TEST_F(StickGameLayout, MissingFaceIsReplacedByAFreeSans)
{
    // QFontInfo reports the font really used, where the widget's QFont would only repeat the
    // family asked for.
    const QFontInfo used(WidgetOf(*form)->font());
    EXPECT_TRUE(used.family() == "MS Sans Serif" || used.family() == "Liberation Sans") << used.family().toStdString();
}

// The buttons in their stored order, then the sticks in heap order, and round again.
TEST_F(StickGameLayout, FocusStartsOnNehmenAndTabRunsNehmenNeuRechnerThenTheSticks)
{
    EXPECT_EQ(gui::Focused(*form), form->Button_Nehmen);
    // Button_Nehmen already has the focus, so the chain starts after it and ends on it: 17 Tabs
    // for 17 controls prove that the order wraps round.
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
    // Two Tabs lead from Button_Nehmen over Button_Neu to Button_Rechnerzug. With 14 sticks, 14 %
    // 3 is 2, so the computer takes one, 13 are left and its button is greyed.
    gui::Type(*form, Qt::Key_Tab);
    gui::Type(*form, Qt::Key_Tab);
    gui::Type(*form, Qt::Key_Space);
    EXPECT_EQ(form->Label_Anzahl->Caption(), "13");
    EXPECT_FALSE(form->Button_Rechnerzug->Enabled());
}

}
