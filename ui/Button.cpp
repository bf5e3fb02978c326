#include "Button.h"

#include "LayoutValue.h"

#include <QPushButton>

TButton::TButton(TComponent* owner)
    : TControl(owner, new QPushButton)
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
