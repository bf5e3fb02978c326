// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/LayoutBinding.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <vector>

struct LayoutBinding::Private {
    QString path;
    HandlerTable handlers;
    std::vector<FieldBinding> fields;
};
