// SPDX-License-Identifier: MIT
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/WidgetOf.h"

#include "GuiTest.h"
#include "LabelNearTheEdge.h"

#include <QFontInfo>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

struct TClicks : TObject {
    int count { 0 };
    void Click(TObject*) { ++count; }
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
    for (TControl* control : own)
        ASSERT_EQ(ControlOf(WidgetOf(*control)), control);
    EXPECT_EQ(ControlOf(standingElsewhere), elsewhere);
    EXPECT_EQ(ControlOf(WidgetOf(other)), &other);

    delete form;
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(standingElsewhere.isNull());
    EXPECT_EQ(ControlOf(WidgetOf(other)), &other);
}

TEST(Button, ReturnEnterAndSpacePressTheFocusedButton)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    TClicks clicks;
    button->OnClick = TNotifyEvent(&clicks, &TClicks::Click);
    gui::Show(form);
    WidgetOf(*button)->setFocus();

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    for (const Key& k : { Key { Qt::Key_Return, Qt::NoModifier, 1 }, Key { Qt::Key_Enter, Qt::KeypadModifier, 1 },
             Key { Qt::Key_Space, Qt::NoModifier, 1 }, Key { Qt::Key_Return, Qt::ControlModifier, 0 },
             Key { Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, 0 } }) {
        clicks.count = 0;
        gui::Type(form, k.key, k.modifiers);
        EXPECT_EQ(clicks.count, k.clicks) << "key " << k.key << " with modifiers " << k.modifiers;
    }
}

struct TPresses : TObject {
    int count { 0 };
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { ++count; }
};

// A window with a button and, beside it, a stick-sized figure that answers presses;
// the focus on the button.
class FigureBesideAButton : public testing::Test {
protected:
    void SetUp() override
    {
        button->SetParent(&form);
        figure->SetParent(&form);
        figure->SetBounds(100, 10, 98, 13);
        figure->OnMouseDown = TMouseEvent(&presses, &TPresses::MouseDown);
        gui::Show(form);
        WidgetOf(*button)->setFocus();
    }

    TForm form { nullptr };
    TButton* button = new TButton(&form);
    TShape* figure = new TShape(&form);
    TPresses presses;
};

// A figure with a mouse handler is in the Tab chain; the mouse gives it no focus, and
// without a handler Tab passes it by.
TEST_F(FigureBesideAButton, TabReachesTheFigureOnlyWhileItAnswersTheMouse)
{
    const TMouseEvent handler(&presses, &TPresses::MouseDown);
    struct Step {
        TMouseEvent handler;
        TControl* focusAfterTab;
    };
    for (const Step& step : { Step { {}, button }, Step { handler, figure }, Step { {}, button } }) {
        figure->OnMouseDown = step.handler;
        gui::Type(form, Qt::Key_Tab);
        EXPECT_EQ(gui::Focused(form), step.focusAfterTab) << "with a handler: " << bool(step.handler);
        if (step.focusAfterTab == figure) {
            gui::Type(form, Qt::Key_Tab);
            gui::Click(*figure);
            EXPECT_EQ(gui::Focused(form), button);
            EXPECT_EQ(presses.count, 1);
            gui::Type(form, Qt::Key_Tab);
        }
    }
}

// Focused, a figure shows a ring in the highlight colour on its fill, inside the outline;
// the fill still shows in the middle, and once the focus leaves every pixel is as before.
TEST_F(FigureBesideAButton, TheFocusRingLiesOnTheFillAndLeavesNoTrace)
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
TEST_F(FigureBesideAButton, SpaceReturnAndEnterPressTheFocusedFigure)
{
    WidgetOf(*figure)->setFocus(Qt::TabFocusReason);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int presses;
    };
    for (const Key& k : { Key { Qt::Key_Space, {}, false, 1 }, Key { Qt::Key_Return, {}, false, 1 },
             Key { Qt::Key_Enter, Qt::KeypadModifier, false, 1 }, Key { Qt::Key_Space, {}, true, 0 },
             Key { Qt::Key_Return, Qt::ControlModifier, false, 0 }, Key { Qt::Key_Space, Qt::AltModifier, false, 0 },
             Key { Qt::Key_A, {}, false, 0 } }) {
        presses.count = 0;
        QTest::simulateEvent(WidgetOf(form)->windowHandle(), true, k.key, k.modifiers, {}, k.autoRepeat);
        QTest::simulateEvent(WidgetOf(form)->windowHandle(), false, k.key, k.modifiers, {}, k.autoRepeat);
        EXPECT_EQ(presses.count, k.presses) << "key " << k.key << " with modifiers " << k.modifiers << " repeated " << k.autoRepeat;
    }
}

// A text too wide for the label's room in the regular face is drawn in the narrow one.
TEST(Label, ATextTooWideForTheWindowTakesTheNarrowFace)
{
    LabelNearTheEdge near;
    TLabel* label = near.label;

    struct Text {
        const char* caption;
        const char* face;
    };
    for (const Text& t : { Text { "Sie ziehen", "Liberation Sans" }, Text { "Sie haben gewonnen !", "Liberation Sans Narrow" },
             Text { "Rechner zieht", "Liberation Sans" } }) {
        label->SetCaption(t.caption);
        EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).family(), t.face) << t.caption;
        EXPECT_LE(label->Width(), LabelNearTheEdge::kRoom) << t.caption;
        EXPECT_EQ(WidgetOf(*label)->width(), label->Width());
    }
}

}
