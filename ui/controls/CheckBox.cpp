// SPDX-License-Identifier: MIT
#include "ui/controls/CheckBox.h"

#include "ui/core/LayoutValue.h"
#include "ui/core/WidgetOf.h"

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
    static const PropertyTable table("TCheckBox", &TControl::StoredProperties(),
        {
            Stored<TCheckBox, &LayoutValue::String, &TCheckBox::SetCaption>("Caption",
                { "text", R"("")", "The text beside the tick box." }),
            Stored<TCheckBox, &LayoutValue::Bool, &TCheckBox::SetChecked>("Checked",
                { "true or false", "false", "Whether it is ticked." }),
            Stored<TCheckBox, &LayoutValue::NotifyEvent, &TCheckBox::OnClick>("OnClick",
                "Runs on every change of Checked, whether the user made it or the program did."),
            StoredTabOrder(),
        });
    return table;
}
