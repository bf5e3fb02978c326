// SPDX-License-Identifier: MIT
#include "ui/platform/InputMethod.h"

#include <QtGlobal>

namespace TypedText {

namespace {

bool& Any()
{
    // Told while static objects are made, in whatever order: a function's own static.
    static bool any = false;
    return any;
}

}

bool Taken()
{
    return Any() = true;
}

bool AnyTaken()
{
    return Any();
}

}

InputMethodForStart::InputMethodForStart(bool typedText)
{
    if (typedText)
        return;
    replaced_ = true;
    for (Setting& setting : settings_) {
        if (qEnvironmentVariableIsSet(setting.name))
            setting.value = qgetenv(setting.name);
        // Both Qt 6.4 and 6.8 take "none" as the user's word for no input method.
        qputenv(setting.name, "none");
    }
}

InputMethodForStart::~InputMethodForStart()
{
    if (!replaced_)
        return;
    for (const Setting& setting : settings_) {
        if (setting.value)
            qputenv(setting.name, *setting.value);
        else
            qunsetenv(setting.name);
    }
}
