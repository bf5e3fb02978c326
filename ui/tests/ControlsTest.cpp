// SPDX-License-Identifier: MIT
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

// The window of every kind, shown, with the focus on its button.
class Controls : public testing::Test {
protected:
    void SetUp() override
    {
        gui::Show(*form);
        WidgetOf(*form->Button1)->setFocus();
    }

    std::unique_ptr<TEveryKindWindow> form = MakeWindow<TEveryKindWindow>();
    TButton* button = form->Button1;
    TShape* figure = form->Shape1;
};

// A figure that counts the living.
class TCountedShape : public TShape {
public:
    TCountedShape(TComponent* owner, int& alive)
        : TShape(owner)
        , alive_(alive)
    {
        ++alive_;
    }
    ~TCountedShape() override { --alive_; }

private:
    int& alive_;
};

// Its own window's controls go with the window's widget, at once; one it owns on
// another window goes as well, and takes its widget away from there.
TEST(Form, FreesTheControlsItOwnsWhereverTheyStand)
{
    int alive = 0;
    TForm other(nullptr);
    auto* form = new TForm(nullptr);
    std::vector<TControl*> own;
    for (int i = 0; i < 50; ++i) {
        own.push_back(new TCountedShape(form, alive));
        own.back()->SetParent(form);
    }
    auto* elsewhere = new TCountedShape(form, alive);
    elsewhere->SetParent(&other);
    const QPointer<QWidget> standingElsewhere = WidgetOf(*elsewhere);
    gui::Show(*form);
    gui::Show(other);
    // One freed alone takes its widget with it and leaves the others as they were.
    const QPointer<QWidget> freedAlone = WidgetOf(*own[10]);
    delete own[10];
    own.erase(own.begin() + 10);
    EXPECT_TRUE(freedAlone.isNull());
    EXPECT_EQ(alive, 50);
    for (TControl* control : own)
        ASSERT_EQ(ControlOf(WidgetOf(*control)), control);
    EXPECT_EQ(ControlOf(standingElsewhere), elsewhere);
    EXPECT_EQ(ControlOf(WidgetOf(other)), &other);

    delete form;
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(standingElsewhere.isNull());
    EXPECT_EQ(ControlOf(WidgetOf(other)), &other);
}

// A control stands on no window until it has a parent: one its window owns is not shown
// with the window, nor one made on a window already shown, until each is given it.
TEST(Form, AControlIsShownOnlyOnceItHasAParent)
{
    TForm form(nullptr);
    auto* before = new TButton(&form);
    gui::Show(form);
    auto* after = new TButton(&form);
    gui::Settle();
    EXPECT_FALSE(WidgetOf(*before)->isVisible());
    EXPECT_FALSE(WidgetOf(*after)->isVisible());
    before->SetParent(&form);
    after->SetParent(&form);
    EXPECT_TRUE(WidgetOf(*before)->isVisible());
    EXPECT_TRUE(WidgetOf(*after)->isVisible());
}

// Standing on another window, a control loses its widget with that window and stays
// its owner's to free.
TEST(Form, AControlOutlivesTheWindowItStoodOn)
{
    int alive = 0;
    TForm owner(nullptr);
    auto* other = new TForm(nullptr);
    auto* guest = new TCountedShape(&owner, alive);
    guest->SetParent(other);
    const QPointer<QWidget> widget = WidgetOf(*guest);
    gui::Show(*other);

    delete other;
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(WidgetOf(*guest), nullptr);
    EXPECT_EQ(alive, 1);
    delete guest;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(Controls, ReturnEnterAndSpacePressTheFocusedButton)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        size_t clicks;
    };
    for (const Key& k : { Key { Qt::Key_Return, Qt::NoModifier, 1 }, Key { Qt::Key_Enter, Qt::KeypadModifier, 1 },
             Key { Qt::Key_Space, Qt::NoModifier, 1 }, Key { Qt::Key_Return, Qt::ControlModifier, 0 },
             Key { Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, 0 } }) {
        form->clicks.clear();
        gui::Type(*form, k.key, k.modifiers);
        EXPECT_EQ(form->clicks, std::vector<TObject*>(k.clicks, button)) << "key " << k.key << " with modifiers " << k.modifiers;
    }
}

// A figure with a mouse handler is in the Tab chain, after the button; the mouse gives
// it no focus, and without a handler Tab passes it by.
TEST_F(Controls, TabReachesTheFigureOnlyWhileItAnswersTheMouse)
{
    const TMouseEvent handler(form.get(), &TEveryKindWindow::Shape1MouseDown);
    struct Step {
        TMouseEvent handler;
        TControl* focusAfterTab;
    };
    for (const Step& step : { Step { {}, form->CheckBox1 }, Step { handler, figure }, Step { {}, form->CheckBox1 } }) {
        figure->OnMouseDown = step.handler;
        WidgetOf(*button)->setFocus();
        gui::Type(*form, Qt::Key_Tab);
        EXPECT_EQ(gui::Focused(*form), step.focusAfterTab) << "with a handler: " << bool(step.handler);
        if (step.focusAfterTab == figure) {
            gui::Type(*form, Qt::Key_Tab);
            gui::Click(*figure);
            EXPECT_EQ(gui::Focused(*form), form->CheckBox1);
            EXPECT_EQ(form->presses.size(), 1u);
        }
    }
}

// Focused, a figure shows a ring in the highlight colour on its fill, inside the outline;
// the fill still shows in the middle, and once the focus leaves every pixel is as before.
TEST_F(Controls, TheFocusRingLiesOnTheFillAndLeavesNoTrace)
{
    figure->Brush.SetColor(clRed);
    QWidget* canvas = WidgetOf(*figure);
    const QImage before = canvas->grab().toImage();
    canvas->setFocus(Qt::TabFocusReason);
    const QImage focused = canvas->grab().toImage();
    const QColor highlight = canvas->palette().color(QPalette::Highlight);
    struct Pixel {
        int x, y;
        QColor unfocused, focused;
    };
    for (const Pixel& p : { Pixel { 0, 0, Qt::black, Qt::black }, Pixel { 97, 12, Qt::black, Qt::black },
             Pixel { 49, 0, Qt::black, Qt::black }, Pixel { 49, 1, Qt::red, highlight }, Pixel { 49, 2, Qt::red, highlight },
             Pixel { 1, 6, Qt::red, highlight }, Pixel { 49, 3, Qt::red, Qt::red }, Pixel { 49, 6, Qt::red, Qt::red },
             Pixel { 49, 9, Qt::red, Qt::red }, Pixel { 49, 11, Qt::red, highlight } }) {
        EXPECT_EQ(before.pixelColor(p.x, p.y), p.unfocused) << "unfocused, at " << p.x << ", " << p.y;
        EXPECT_EQ(focused.pixelColor(p.x, p.y), p.focused) << "focused, at " << p.x << ", " << p.y;
    }
    WidgetOf(*button)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(canvas->grab().toImage(), before);
}

// Space, Return and the keypad's Enter press the focused figure once each, as the left
// button does at its centre; a held key presses once; with Ctrl or Alt nothing.
TEST_F(Controls, SpaceReturnAndEnterPressTheFocusedFigure)
{
    WidgetOf(*figure)->setFocus(Qt::TabFocusReason);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        size_t presses;
    };
    const TEveryKindWindow::Press atTheCentre { figure, mbLeft, ssLeft, 49, 6 };
    for (const Key& k : { Key { Qt::Key_Space, {}, false, 1 }, Key { Qt::Key_Return, {}, false, 1 },
             Key { Qt::Key_Enter, Qt::KeypadModifier, false, 1 }, Key { Qt::Key_Space, {}, true, 0 },
             Key { Qt::Key_Return, Qt::ControlModifier, false, 0 }, Key { Qt::Key_Space, Qt::AltModifier, false, 0 },
             Key { Qt::Key_A, {}, false, 0 } }) {
        form->presses.clear();
        QTest::simulateEvent(WidgetOf(*form)->windowHandle(), true, k.key, k.modifiers, {}, k.autoRepeat);
        QTest::simulateEvent(WidgetOf(*form)->windowHandle(), false, k.key, k.modifiers, {}, k.autoRepeat);
        EXPECT_EQ(form->presses, std::vector<TEveryKindWindow::Press>(k.presses, atTheCentre))
            << "key " << k.key << " with modifiers " << k.modifiers << " repeated " << k.autoRepeat;
    }
}

// A label draws its caption as Qt's own label draws a plain text in the same place,
// pixel for pixel: whatever the caption, its alignment, the label's size and whether it
// is greyed. Qt's label clips what overruns it; nothing is drawn outside a widget anyway.
TEST_F(Controls, ALabelDrawsItsCaptionAsQtsLabelDoes)
{
    struct Case {
        const char* caption;
        TAlignment alignment;
        int height;
        QSize size; // the label's own when empty
        bool enabled;
    };
    for (const Case& c : { Case { "L", taLeftJustify, -10, {}, true }, Case { "gjyÄ", taLeftJustify, -16, {}, true },
             Case { "gjyÄ", taLeftJustify, -16, {}, false }, Case { "Mitte", taCenter, -10, { 60, 9 }, true },
             Case { "Rechts", taRightJustify, -13, { 60, 30 }, true },
             Case { "zu breit für das Feld", taLeftJustify, -10, { 30, 11 }, true },
             Case { "a\tb", taLeftJustify, -10, {}, true }, Case { "שלום", taLeftJustify, -10, { 50, 12 }, true },
             Case { "zwei\nZeilen", taCenter, -10, { 50, 30 }, true } }) {
        SCOPED_TRACE(c.caption);
        TLabel* label = form->Label1;
        label->SetFont(TFont { "MS Sans Serif", c.height, clWindowText, {} });
        label->SetCaption(QString::fromUtf8(c.caption));
        label->SetAlignment(c.alignment);
        label->SetEnabled(c.enabled);
        QWidget* ours = WidgetOf(*label);
        if (!c.size.isEmpty())
            ours->resize(c.size);
        QLabel qts(ours->parentWidget());
        qts.setTextFormat(Qt::PlainText);
        qts.setText(label->Caption());
        qts.setAlignment(static_cast<QLabel*>(ours)->alignment());
        qts.setFont(ours->font());
        qts.setPalette(ours->palette());
        qts.setEnabled(c.enabled);
        qts.setGeometry(ours->geometry().translated(0, 40));
        qts.show();
        const QImage drawn = ours->grab().toImage();
        EXPECT_TRUE(drawn == qts.grab().toImage()) << "drawn otherwise than by Qt's label";
        qts.clear();
        EXPECT_FALSE(drawn == qts.grab().toImage()) << "nothing drawn";
    }
}

// A text too wide for the label's room in the regular face is drawn in the narrow one.
TEST_F(Controls, ATextTooWideForTheWindowTakesTheNarrowFace)
{
    TLabel* label = form->Label1;
    struct Text {
        const char* caption;
        const char* face;
    };
    for (const Text& t : { Text { "Sie ziehen", "Liberation Sans" }, Text { "Sie haben gewonnen !", "Liberation Sans Narrow" },
             Text { "Rechner zieht", "Liberation Sans" } }) {
        label->SetCaption(t.caption);
        EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).family(), t.face) << t.caption;
        EXPECT_LE(label->Width(), TEveryKindWindow::kLabelRoom) << t.caption;
        EXPECT_EQ(WidgetOf(*label)->width(), label->Width());
    }
}

}
