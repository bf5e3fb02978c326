// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class TComponent;

// A field of a window class, to be bound to the control of its name.
struct FieldBinding {
    QString name;
    QString kind;
    // Stores the control in the field; false when the control is not of the field's kind.
    std::function<bool(TComponent*)> bind;
};
