// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/HandlerTable.h"
#include "ui/core/StoredValue.h"

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TControl;
class TWinControl;

// How to make a control of a kind a layout names.
using MakeControl = TControl* (*)(TComponent* owner);

// A stored layout read and checked: the window's properties and, in order, each
// control's kind, name and properties, each property by its place in its class's table
// with the value its setter takes; the handler names its events give, each once.
struct LayoutDescription {
    struct Setting {
        int property;
        StoredValue value;
    };
    struct Control {
        int kind;
        QString name;
        std::vector<Setting> settings;
    };
    QString name;
    std::vector<Setting> window;
    std::vector<Control> controls;
    std::vector<StoredHandler> handlers;
};

// A description as compiled into a program: a sequence of 16-bit units, which the
// program's build writes and its start applies.
std::u16string EncodeLayout(const LayoutDescription& layout);

// Builds the window from its encoded description: names it, makes each control of its
// kind (by its place in kinds) with its name and properties, hands the controls, in
// order, to bind, then tells each component, the window last, that it is loaded. The handlers are the events of
// the description's handler names, in their order. Texts stay in description where it
// is lasting (compiled in), and are copied otherwise.
void ApplyLayout(TWinControl& window, std::u16string_view description, std::span<const MakeControl> kinds,
    std::span<const HandlerTable::Handler> handlers, const std::function<void(std::span<TControl* const>)>& bind,
    bool lasting);
