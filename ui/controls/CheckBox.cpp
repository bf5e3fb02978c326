// SPDX-License-Identifier: MIT
#include "ui/controls/CheckBox.h"

#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QCheckBox>
#include <QPointer>

namespace {

// The widget a tick box stands on. OnClick runs from the calls Qt makes into the box
// as its state changes, rather than from a connection, which would cost every box its
// allocations whether it has a handler or not. Qt says nothing while a click sets the
// state, nor for a change made inside that click, so the box compares what it last
// reported at each of these calls and at each of the program's changes.
class TickBox : public ControlWidget<QCheckBox> {
public:
    using ControlWidget::ControlWidget;

    // Runs OnClick if Checked is not what it was last reported as.
    void ReportChange()
    {
        if (isChecked() == reported_)
            return;
        reported_ = isChecked();
        if (auto* box = static_cast<TCheckBox*>(control))
            box->OnClick(box);
    }

protected:
    // A change from outside a click: the program's, or a screen reader's toggle.
    void checkStateSet() override
    {
        QCheckBox::checkStateSet();
        ReportChange();
    }
    // A click: the mouse, space, or a screen reader's press.
    void nextCheckState() override
    {
        QCheckBox::nextCheckState();
        ReportChange();
    }

private:
    bool reported_ { false };
};

TickBox& BoxOf(const TCheckBox& box)
{
    return *static_cast<TickBox*>(WidgetOf(box));
}

}

TCheckBox::TCheckBox(TComponent* owner)
    : TControl(owner, new TickBox(Private::Home(owner)))
{
    SetBounds(0, 0, 97, 17);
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
    // Inside a click Qt reports nothing; the handler that runs may free the box.
    const QPointer<TickBox> box(&BoxOf(*this));
    box->setChecked(checked);
    if (box)
        box->ReportChange();
}

const PropertyTable& TCheckBox::StoredProperties() const
{
    // Built on the first call, then shared by all check boxes.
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
