// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// A stored layout, or a lookup the window relies on, that cannot be honoured.
// The message names the file and the place, on one line: whatever the layout says
// is shown with its control characters escaped, and a very long message is cut.
class ELayoutError : public std::runtime_error {
public:
    explicit ELayoutError(const QString& message);
};
