// SPDX-License-Identifier: MIT
#include "Button.h"

#include "LayoutValue.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Qt answers Alt with the accelerator letter through a shortcut that clicks the
// button only after a short animation; here it clicks at once, as every other form
// of the letter does, so the click is over before the next key or press is handled.
class PushButton : public QPushButton {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return QPushButton::event(event);
        click();
        return true;
    }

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
};

}

TButton::TButton(TComponent* owner)
    : TControl(owner, new PushButton)
    , button_(static_cast<QPushButton*>(Widget()))
{
    SetBounds(0, 0, 75, 25);
    QObject::connect(button_, &QPushButton::clicked, [this] { OnClick(this); });
}

QString TButton::Caption() const
{
    return button_->text();
}

void TButton::SetCaption(const QString& caption)
{
    button_->setText(caption);
}

QChar TButton::Accelerator() const
{
    const QString text = Caption();
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 2)) {
        if (text[i + 1] != '&')
            return text[i + 1];
    }
    return {};
}

void TButton::Click()
{
    if (Enabled() && Visible())
        button_->click();
}

void TButton::ReadProperty(const QString& key, const LayoutValue& value)
{
    if (key == "Caption")
        SetCaption(value.String());
    else if (key == "OnClick")
        OnClick = value.NotifyEvent();
    else
        TControl::ReadProperty(key, value);
}
