// SPDX-License-Identifier: MIT
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QTest>

// The events of the window of every kind, as the user's input and the program's
// changes raise them.
namespace {

using Tick = TEveryKindWindow::Tick;
using Press = TEveryKindWindow::Press;

class ControlEvents : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    QWindow* Window() const { return WidgetOf(*form)->windowHandle(); }

    std::unique_ptr<TEveryKindWindow> form = MakeWindow<TEveryKindWindow>();
};

// The accelerator letter presses its button in either case, with Alt or without, and
// with Alt where the key event carries no text; not with Ctrl, nor while the button is
// greyed or hidden. The focus is on the check box, which leaves letters to the window.
TEST_F(ControlEvents, TheAcceleratorLetterPressesItsButton)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool enabled, visible;
        size_t clicks;
    };
    for (const Case& c : { Case { "lower case", Qt::Key_Udiaeresis, {}, "ü", true, true, 1 },
             Case { "upper case", Qt::Key_Udiaeresis, Qt::ShiftModifier, "Ü", true, true, 1 },
             Case { "Alt", Qt::Key_Udiaeresis, Qt::AltModifier, "ü", true, true, 1 },
             Case { "Alt without text", Qt::Key_Udiaeresis, Qt::AltModifier, "", true, true, 1 },
             Case { "Ctrl", Qt::Key_Udiaeresis, Qt::ControlModifier, "ü", true, true, 0 },
             Case { "another letter", Qt::Key_U, {}, "u", true, true, 0 },
             Case { "greyed", Qt::Key_Udiaeresis, {}, "ü", false, true, 0 },
             Case { "hidden", Qt::Key_Udiaeresis, {}, "ü", true, false, 0 } }) {
        form->Button1->SetEnabled(c.enabled);
        form->Button1->SetVisible(c.visible);
        WidgetOf(*form->CheckBox1)->setFocus();
        form->clicks.clear();
        gui::Type(*form, c.key, c.modifiers, QString::fromUtf8(c.text));
        gui::Settle();
        EXPECT_EQ(form->clicks, std::vector<TObject*>(c.clicks, form->Button1)) << c.name;
        EXPECT_FALSE(form->CheckBox1->Checked()) << c.name;
    }
}

// The program's Click presses the button as the user would: only while it can be used.
TEST_F(ControlEvents, TheProgramClicksAButtonOnlyWhileItCanBeUsed)
{
    struct Case {
        bool enabled, visible;
        size_t clicks;
    };
    for (const Case& c : { Case { true, true, 1 }, Case { false, true, 0 }, Case { true, false, 0 } }) {
        form->Button1->SetEnabled(c.enabled);
        form->Button1->SetVisible(c.visible);
        form->clicks.clear();
        form->Button1->Click();
        EXPECT_EQ(form->clicks, std::vector<TObject*>(c.clicks, form->Button1))
            << (c.enabled ? "enabled" : "greyed") << (c.visible ? ", shown" : ", hidden");
    }
}

enum class Toggle { Mouse, Space, Program, ProgramToTheSame };

// OnClick of a check box follows every change of Checked, the user's and the
// program's alike, after the change; none where nothing changed or the box is greyed.
TEST_F(ControlEvents, TheCheckBoxReportsEveryChangeWhoeverMadeIt)
{
    struct Case {
        const char* name;
        Toggle toggle;
        bool enabled;
        std::vector<Tick> ticks;
    };
    TCheckBox* box = form->CheckBox1;
    for (const Case& c : { Case { "mouse", Toggle::Mouse, true, { { box, true }, { box, false } } },
             Case { "space", Toggle::Space, true, { { box, true }, { box, false } } },
             Case { "program", Toggle::Program, true, { { box, true }, { box, false } } },
             Case { "program, to the same", Toggle::ProgramToTheSame, true, {} },
             Case { "mouse, greyed", Toggle::Mouse, false, {} } }) {
        box->SetEnabled(c.enabled);
        form->ticks.clear();
        for (int i = 0; i < 2; ++i) {
            switch (c.toggle) {
            case Toggle::Mouse:
                // On the tick square.
                gui::PressAt(*form, QPoint(box->Left() + 6, box->Top() + box->Height() / 2));
                break;
            case Toggle::Space:
                WidgetOf(*box)->setFocus();
                gui::Type(*form, Qt::Key_Space);
                break;
            case Toggle::Program:
                box->SetChecked(!box->Checked());
                break;
            case Toggle::ProgramToTheSame:
                box->SetChecked(box->Checked());
                break;
            }
        }
        EXPECT_EQ(form->ticks, c.ticks) << c.name;
        EXPECT_FALSE(box->Checked()) << c.name;
    }
}

// A handler that takes a tick back runs again for that change, inside its first run.
TEST_F(ControlEvents, AHandlerThatUndoesATickRunsAgainNested)
{
    form->whileTicking = [&] {
        if (form->CheckBox1->Checked())
            form->CheckBox1->SetChecked(false);
    };
    gui::Click(*form->CheckBox1);
    EXPECT_EQ(form->ticks, (std::vector<Tick> { { form->CheckBox1, true }, { form->CheckBox1, false } }));
    EXPECT_FALSE(form->CheckBox1->Checked());
}

// Any mouse button pressed on the figure raises OnMouseDown from the figure, with the
// button, the keys and buttons held, and the point within the figure.
TEST_F(ControlEvents, AMousePressOnTheFigureTellsButtonKeysAndPoint)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        TMouseButton pressed;
        TShiftState shift;
    };
    for (const Case& c : { Case { Qt::LeftButton, {}, { 10, 5 }, mbLeft, ssLeft },
             Case { Qt::RightButton, Qt::ShiftModifier, { 90, 2 }, mbRight, ssRight | ssShift },
             Case { Qt::MiddleButton, Qt::ControlModifier, { 1, 11 }, mbMiddle, ssMiddle | ssCtrl },
             Case { Qt::LeftButton, Qt::AltModifier, { 49, 6 }, mbLeft, ssLeft | ssAlt } }) {
        form->presses.clear();
        const QPoint corner(form->Shape1->Left(), form->Shape1->Top());
        QTest::mouseClick(Window(), c.button, c.modifiers, corner + c.at);
        EXPECT_EQ(form->presses, (std::vector<Press> { { form->Shape1, c.pressed, c.shift, c.at.x(), c.at.y() } }));
    }
    // A double click is a press, then a second one flagged as double.
    form->presses.clear();
    gui::DoubleClickAt(*form, gui::CentreOf(*form->Shape1));
    EXPECT_EQ(form->presses, (std::vector<Press> { { form->Shape1, mbLeft, ssLeft, 49, 6 },
                                 { form->Shape1, mbLeft, ssLeft | ssDouble, 49, 6 } }));
}

// The stored lines are where the user's undo starts; what the program changes while
// handling one event the user takes back with one Ctrl+Z.
TEST_F(ControlEvents, OneUndoTakesBackAllTheProgramChangedInOneEvent)
{
    WidgetOf(*form->Memo1)->setFocus();
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "1", "49" }));

    form->Memo1->Lines.Clear();
    form->Memo1->Lines.Add("3");
    form->Memo1->Lines.Add("17");
    gui::Settle();
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "3", "17" }));
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "1", "49" }));
}

}
