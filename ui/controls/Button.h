// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"
#include "ui/core/Events.h"

// A push button. An "&" in the caption marks its accelerator letter, drawn
// underlined; a disabled button is greyed and delivers no clicks.
class TButton : public TControl {
public:
    static constexpr const char* Kind = "TButton";
    explicit TButton(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // The accelerator letter, in upper case, or a null QChar when the caption marks none.
    QChar Accelerator() const;
    // Clicks the button as the user would, if it is enabled.
    void Click();

    TNotifyEvent OnClick;

protected:
    const PropertyTable& StoredProperties() const override;
};
