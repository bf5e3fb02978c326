// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/LayoutBinding.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <string_view>
#include <vector>

// A layout read by path binds its fields and handlers by name; a compiled-in one, its
// description not empty, by their order.
struct LayoutBinding::Private {
    QString path;
    HandlerTable handlers;
    std::vector<FieldBinding> fields;
    std::u16string_view description;
    std::vector<HandlerTable::Handler> events;
};
