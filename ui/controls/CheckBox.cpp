// SPDX-License-Identifier: MIT
#include "ui/controls/CheckBox.h"

#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QCheckBox>

namespace {

QCheckBox& BoxOf(const TCheckBox& box)
{
    return *static_cast<QCheckBox*>(WidgetOf(box));
}

}

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, new ControlWidget<QCheckBox>(Private::Home(owner)))
{
    SetBounds(0, 0, 97, 17);
    QObject::connect(&BoxOf(*this), &QCheckBox::toggled, [this] { OnClick(this); });
}

QString TCheckBox::Caption() const
{
    return BoxOf(*this).text();
}

void TCheckBox::SetCaption(const QString& caption)
{
    BoxOf(*this).setText(caption);
}

bool TCheckBox::Checked() const
{
    return BoxOf(*this).isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    BoxOf(*this).setChecked(checked);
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
