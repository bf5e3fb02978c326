// SPDX-License-Identifier: MIT
#include "SuiteBus.h"

#include <stdexcept>

namespace {
AccessibilityBus* accessibility = nullptr;
}

AccessibilityBus& A11y()
{
    return *accessibility;
}

void SetA11y(AccessibilityBus* bus)
{
    accessibility = bus;
}

Accessible AccessibleWindow(qint64 pid)
{
    std::optional<Accessible> window = accessibility->WindowOf(pid);
    if (!window)
        throw std::runtime_error("the program published no accessible window");
    return *window;
}
