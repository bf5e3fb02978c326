// SPDX-License-Identifier: MIT
#include "CheckBox.h"

#include "LayoutValue.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, new QCheckBox)
    , box_(static_cast<QCheckBox*>(Widget()))
{
    SetBounds(0, 0, 97, 17);
    // toggled fires on every change of state, whether by the user or through SetChecked; setting
    // the state the box already has runs nothing. OnClick is looked up at that moment, so a
    // handler assigned later is the one called.
    QObject::connect(box_, &QCheckBox::toggled, [this] { OnClick(this); });
}

QString TCheckBox::Caption() const
{
    return box_->text();
}

void TCheckBox::SetCaption(const QString& caption)
{
    box_->setText(caption);
}

bool TCheckBox::Checked() const
{
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    box_->setChecked(checked);
}

void TCheckBox::ReadProperty(const QString& key, const LayoutValue& value)
{
    // If OnClick is read before a Checked that changes the state, the handler runs during loading.
    if (key == "Caption")
        SetCaption(value.String());
    else if (key == "Checked")
        SetChecked(value.Bool());
    else if (key == "OnClick")
        OnClick = value.NotifyEvent();
    else
        TControl::ReadProperty(key, value);
}
