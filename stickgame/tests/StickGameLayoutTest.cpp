// SPDX-License-Identifier: MIT
#include "stickgame/Form1.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"
#include "LayoutTable.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

class StickGameLayout : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

std::vector<table::Control> Controls()
{
    const int tops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
    std::vector<table::Control> controls;
    for (int i = 1; i <= 14; ++i)
        controls.push_back({ .name = QString("Shape%1").arg(i), .bounds = { 26, tops[i - 1], 98, i == 2 ? 13 : 12 },
            .figure = table::Figure {} });
    const auto labelFont = [](int height) { return TFont { "MS Sans Serif", height, clWindowText, 0 }; };
    controls.insert(controls.end(),
        {
            { .name = "Label_Anzahl", .bounds = { 65, 59, 14, 16 }, .caption = "14", .font = labelFont(-15),
                .alignment = taCenter },
            { .name = "Label_Status", .bounds = { 33, 26, 74, 20 }, .caption = "Sie ziehen", .font = labelFont(-16) },
            { .name = "Button_Nehmen", .bounds = { 46, 390, 60, 20 }, .caption = "Nehmen", .tabOrder = 0 },
            { .name = "Button_Neu", .bounds = { 46, 449, 60, 20 }, .caption = "Neu", .tabOrder = 1 },
            { .name = "Button_Rechnerzug", .bounds = { 46, 416, 60, 20 }, .caption = "Rechner", .tabOrder = 2 },
        });
    return controls;
}

TEST_F(StickGameLayout, TheWindowIsBuiltAsTabled)
{
    table::ExpectBuiltAsTabled(*form, "stickgame", { .frame = { 758, 48, 192, 618 }, .caption = "Stabduell" }, Controls());
}

TEST_F(StickGameLayout, TheTestsReadTheLayoutAsBuilt)
{
    table::ExpectTestsReadTheLayoutAsBuilt(*form, "stickgame");
}

TEST_F(StickGameLayout, TheWindowIsPaintedInTheDesktopsButtonFace)
{
    EXPECT_EQ(WidgetOf(*form)->palette().color(WidgetOf(*form)->backgroundRole()),
        QApplication::palette().color(QPalette::Window));
}

TEST_F(StickGameLayout, EveryStickRunsTheMarkingHandler)
{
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
        EXPECT_EQ(WidgetOf(*label)->size(), QSize(label->Width(), label->Height()));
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
