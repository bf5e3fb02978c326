// SPDX-License-Identifier: MIT
#include "LayoutError.h"

#include "OneLine.h"

// Runs the message through OneLine before std::runtime_error keeps it as UTF-8.
ELayoutError::ELayoutError(const QString& message)
    : std::runtime_error(OneLine(message, 300).toStdString())
{
}
