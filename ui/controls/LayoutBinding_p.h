// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/LayoutBinding.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <span>
#include <string_view>
#include <vector>

class TForm;

// A layout read by path binds its fields and handlers by name, and is read by
// readAtRunTime; a compiled-in one binds them by their order.
struct LayoutBinding::Private {
    QString path;
    HandlerTable handlers;
    std::vector<FieldBinding> fields;
    void (*readAtRunTime)(TForm& form, const LayoutBinding& layout) = nullptr;
    std::u16string_view description;
    std::span<const MakeControl> kinds;
    std::vector<HandlerTable::Handler> events;
};
