// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Form.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <vector>

// The handlers and fields a window class publishes for a layout it reads by path.
struct TForm::Private {
    HandlerTable handlers;
    std::vector<FieldBinding> fields;
};
