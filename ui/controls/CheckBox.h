// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"
#include "ui/core/Events.h"

// A tick box. OnClick is raised on every change of Checked, whether the user made
// it or the program did; a handler that changes Checked runs again, nested.
class TCheckBox : public TControl {
public:
    static constexpr const char* Kind = "TCheckBox";
    explicit TCheckBox(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

protected:
    const PropertyTable& StoredProperties() const override;
};
