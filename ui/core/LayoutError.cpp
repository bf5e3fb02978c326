// SPDX-License-Identifier: MIT
#include "ui/core/LayoutError.h"

#include "ui/core/OneLine.h"

// Runs the message through OneLine with 300 before the base stores it.
ELayoutError::ELayoutError(const QString& message)
    : std::runtime_error(OneLine(message, 300).toStdString())
{
}
