// SPDX-License-Identifier: MIT
#pragma once

#include "QtPrinters.h"
#include "ui/controls/Form.h"
#include "ui/core/Control.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Input delivered as a user's: through the window, to whatever control stands at
// the point, with Qt's own routing, double-click detection and focus handling.
namespace gui {

// Shows the window and waits until it is on the screen and active.
void Show(TForm& form);

// The centre of a control, in the client coordinates of its window.
QPoint CentreOf(const TControl& control);

void PressAt(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickAt(TForm& form, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Presses and releases the mouse over the middle of the control.
void Click(const TControl& control, Qt::MouseButton button = Qt::LeftButton);

// A key typed at the window; it reaches the focused control first.
void Type(TForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// The control that has the keyboard focus, or nullptr.
TControl* Focused(const TForm& form);

}

// Makes a window of the given class as the programs do, freed after the test.
template <class F>
std::unique_ptr<F> MakeWindow()
{
    return std::make_unique<F>(nullptr);
}

// The library's values in test failures as a reader writes them.
inline void PrintTo(const TFont& font, std::ostream* out)
{
    *out << '"' << font.Name.toStdString() << "\" height " << font.Height << " colour " << std::hex << font.Color
         << std::dec << " style " << font.Style;
}

template <typename... Args>
void PrintTo(const TMethod<Args...>& event, std::ostream* out)
{
    if (event)
        *out << "a handler bound to " << event.Data();
    else
        *out << "no handler";
}

namespace gui {
// Lets events run until the condition holds or 30 seconds have passed, long enough for
// a busy machine; says whether it held.
bool WaitFor(const std::function<bool()>& condition);
// Runs every event already waiting, so that whatever an action set off has happened:
// the way to check that an action changed nothing.
void Settle();
}
