// SPDX-License-Identifier: MIT
#include "GuiTest.h"
#include "ui/core/WidgetOf.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace gui {

namespace {

// Turns the steps of a test into Qt events sent to the form's window, not to a control's widget,
// so that Qt picks the receiver as it does for a user. Show() has to come first: Qt creates the
// window handle only when the window is needed on the screen, and keys need an active window to
// find the focus.
QWindow* WindowOf(TForm& form)
{
    return WidgetOf(form)->windowHandle();
}

}

void Show(TForm& form)
{
    form.Show();
    QWidget* window = WidgetOf(form);
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "the window did not come up";
}

QPoint CentreOf(const TControl& control)
{
    // Whole-number halves: a control at 10 with width 25 has its centre at 22.
    return QPoint(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
}

void PressAt(TForm& form, QPoint at, Qt::MouseButton button)
{
    EXPECT_FALSE(at.isNull()) << "QTest reads (0,0) as the middle of the window";
    QTest::mouseClick(WindowOf(form), button, Qt::NoModifier, at);
}

void DoubleClickAt(TForm& form, QPoint at, Qt::MouseButton button)
{
    QTest::mouseDClick(WindowOf(form), button, Qt::NoModifier, at);
}

void Click(const TControl& control, Qt::MouseButton button)
{
    // Left and Top count from the parent, so the centre is a window point only for a control
    // standing directly on the form.
    auto* form = dynamic_cast<TForm*>(control.Parent());
    ASSERT_NE(form, nullptr) << "the control stands on no window";
    PressAt(*form, CentreOf(control), button);
}

void Type(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Without text QTest derives it from the key; given text is sent as it stands, in a press and
    // a release.
    if (text.isEmpty())
        QTest::keyClick(WindowOf(form), key, modifiers);
    else {
        QTest::sendKeyEvent(QTest::Press, WindowOf(form), key, text, modifiers);
        QTest::sendKeyEvent(QTest::Release, WindowOf(form), key, text, modifiers);
    }
}

TControl* Focused(const TForm& form)
{
    QWidget* focus = QApplication::focusWidget();
    for (TControl* control : form.ComponentsOf<TControl>()) {
        // Matches only a control's own widget. With no focus, or with focus on some other widget,
        // the loop finds nothing.
        if (WidgetOf(*control) == focus)
            return control;
    }
    return nullptr;
}

}

namespace gui {

bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30000);
}

void Settle()
{
    QCoreApplication::processEvents();
}

}
