// SPDX-License-Identifier: MIT
#include "CheckBox.h"

#include "LayoutValue.h"
#include "WidgetOf.h"

#include <QCheckBox>

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, new QCheckBox)
    , box_(static_cast<QCheckBox*>(WidgetOf(*this)))
{
    SetBounds(0, 0, 97, 17);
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

const PropertyTable& TCheckBox::StoredProperties() const
{
    static const PropertyTable table(&TControl::StoredProperties(),
        {
            Stored<TCheckBox, &LayoutValue::String, &TCheckBox::SetCaption>("Caption"),
            Stored<TCheckBox, &LayoutValue::Bool, &TCheckBox::SetChecked>("Checked"),
            Stored<TCheckBox, &LayoutValue::NotifyEvent, &TCheckBox::OnClick>("OnClick"),
            StoredTabOrder(),
        });
    return table;
}
