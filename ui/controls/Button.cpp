// SPDX-License-Identifier: MIT
#include "ui/controls/Button.h"

#include "ui/controls/Accelerator.h"
#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

#include <utility>

namespace {

// The widget a button stands on. Qt asks every button for its next state when it is
// clicked, by any road (the mouse, the keys, click(), the press of a screen reader,
// which clicks through a timer), so OnClick runs from there: a button without a
// handler then costs nothing, where a connection would cost each one its allocations,
// and a handler set at any time is found.
class PushButton : public ControlWidget<QPushButton> {
public:
    using ControlWidget::ControlWidget;

protected:
    // Return and the keypad's Enter press the focused button, as space does; Qt
    // leaves them to the default button of a dialog, and these windows are none.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QPushButton::keyPressEvent(event);
        if (!event->isAutoRepeat())
            click();
    }

    // A click within an event (a release of the mouse or of space, the timer of a
    // screen reader's press) is asked its state before Qt redraws the button raised
    // and emits clicked: its handler runs once the event is done, as a handler of
    // clicked would, so that the button stands raised while it runs.
    bool event(QEvent* event) override
    {
        ++inEvent_;
        const bool done = QPushButton::event(event);
        --inEvent_;
        if (std::exchange(clicked_, false))
            Clicked(); // may free the button
        return done;
    }

    void nextCheckState() override
    {
        QPushButton::nextCheckState();
        if (inEvent_ > 0)
            clicked_ = true;
        else
            Clicked();
    }

private:
    void Clicked() const
    {
        if (auto* button = static_cast<TButton*>(control))
            button->OnClick(button);
    }

    int inEvent_ { 0 };
    bool clicked_ { false };
};

QPushButton& ButtonOf(const TButton& button)
{
    return *static_cast<QPushButton*>(WidgetOf(button));
}

}

TButton::TButton(TComponent* owner)
    : TControl(owner, new PushButton(Private::Home(owner)))
{
    SetBounds(0, 0, 75, 25);
}

QString TButton::Caption() const
{
    return ButtonOf(*this).text();
}

void TButton::SetCaption(const QString& caption)
{
    ButtonOf(*this).setText(caption);
    // Qt's own accelerator answers Alt with the key that carries the letter in any layout
    // group, so on a Russian keyboard Alt+у would press "&E…". The window presses buttons
    // by the letter typed instead.
    ButtonOf(*this).setShortcut(QKeySequence());
}

QChar AcceleratorOf(const QString& caption)
{
    // Qt's reading of the "&": the letter after the first single one, in upper case.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key()));
}

QChar TButton::Accelerator() const
{
    return AcceleratorOf(Caption());
}

void TButton::Click()
{
    if (Enabled() && Visible())
        ButtonOf(*this).click();
}

const PropertyTable& TButton::StoredProperties() const
{
    static const PropertyTable table("TButton", &TControl::StoredProperties(),
        {
            Stored<TButton, &LayoutValue::String, &TButton::SetCaption>("Caption",
                { "text", R"("")",
                    "The text on the button; an \"&\" marks the letter after it as the accelerator, drawn "
                    "underlined." }),
            Stored<TButton, &LayoutValue::NotifyEvent, &TButton::OnClick>("OnClick",
                "Runs when the button is pressed: by the mouse, by space, Return or Enter while it has the "
                "focus, or by its accelerator letter."),
            StoredTabOrder(),
        });
    return table;
}
