// SPDX-License-Identifier: MIT
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QAccessible>
#include <QScreen>
#include <QTest>

#include <functional>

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

// A handler the program sets once the window stands, in place of the stored one, runs
// once for each click of a button by every road one takes, and for each change of a
// check box's Checked by every road that makes one.
TEST(ControlEventsSetLater, AHandlerSetAtRunTimeRunsOnEveryRoad)
{
    struct Recorder : TObject {
        void Run(TObject* sender) { senders.push_back(sender); }
        std::vector<TObject*> senders;
    };
    const auto press = [](TControl& control, const QString& action) {
        QAccessible::queryAccessibleInterface(WidgetOf(control))->actionInterface()->doAction(action);
    };
    struct Road {
        const char* name;
        bool box;
        std::function<void(TEveryKindWindow&)> take;
    };
    const Road roads[] = {
        { "mouse", false, [](TEveryKindWindow& form) { gui::Click(*form.Button1); } },
        { "space", false,
            [](TEveryKindWindow& form) {
                WidgetOf(*form.Button1)->setFocus();
                gui::Type(form, Qt::Key_Space);
            } },
        { "Return", false,
            [](TEveryKindWindow& form) {
                WidgetOf(*form.Button1)->setFocus();
                gui::Type(form, Qt::Key_Return);
            } },
        { "accelerator", false, [](TEveryKindWindow& form) { gui::Type(form, Qt::Key_Udiaeresis, {}, "ü"); } },
        { "program", false, [](TEveryKindWindow& form) { form.Button1->Click(); } },
        { "screen reader's press", false,
            [&](TEveryKindWindow& form) { press(*form.Button1, QAccessibleActionInterface::pressAction()); } },
        { "mouse", true, [](TEveryKindWindow& form) { gui::Click(*form.CheckBox1); } },
        { "space", true,
            [](TEveryKindWindow& form) {
                WidgetOf(*form.CheckBox1)->setFocus();
                gui::Type(form, Qt::Key_Space);
            } },
        { "program", true, [](TEveryKindWindow& form) { form.CheckBox1->SetChecked(true); } },
        { "screen reader's toggle", true,
            [&](TEveryKindWindow& form) { press(*form.CheckBox1, QAccessibleActionInterface::toggleAction()); } },
        { "screen reader's press", true,
            [&](TEveryKindWindow& form) { press(*form.CheckBox1, QAccessibleActionInterface::pressAction()); } },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.box ? "check box, " : "button, ") + road.name);
        auto form = MakeWindow<TEveryKindWindow>();
        gui::Show(*form);
        Recorder recorder;
        TControl* control = road.box ? static_cast<TControl*>(form->CheckBox1) : form->Button1;
        (road.box ? form->CheckBox1->OnClick : form->Button1->OnClick) = TNotifyEvent(&recorder, &Recorder::Run);
        road.take(*form);
        // A screen reader's press clicks through a timer.
        EXPECT_TRUE(gui::WaitFor([&] { return !recorder.senders.empty(); }));
        gui::Settle();
        EXPECT_EQ(recorder.senders, std::vector<TObject*> { control });
        EXPECT_TRUE(form->clicks.empty() && form->ticks.empty()) << "the stored handler ran";
        EXPECT_EQ(form->CheckBox1->Checked(), road.box);
    }
}

// While a click's handler runs the button stands raised on the screen, as after it.
TEST_F(ControlEvents, TheButtonStandsRaisedWhileItsHandlerRuns)
{
    const QPoint centre = gui::CentreOf(*form->Button1);
    const auto grab = [&] {
        const TButton& b = *form->Button1;
        return Window()->screen()->grabWindow(Window()->winId(), b.Left(), b.Top(), b.Width(), b.Height()).toImage();
    };
    const auto onScreen = [&] {
        gui::Settle();
        return grab();
    };
    struct Grabber : TObject {
        void Run(TObject*) { during = grab(); }
        std::function<QImage()> grab;
        QImage during;
    } grabber;
    grabber.grab = grab;
    form->Button1->OnClick = TNotifyEvent(&grabber, &Grabber::Run);
    QTest::mouseMove(Window(), centre);
    const QImage raised = onScreen();
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, centre);
    const QImage sunken = onScreen();
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_FALSE(grabber.during.isNull()) << "the handler did not run";
    EXPECT_TRUE(sunken != raised) << "the press does not show";
    EXPECT_TRUE(grabber.during == raised) << "the button stood pressed while its handler ran";
    EXPECT_TRUE(onScreen() == raised);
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
