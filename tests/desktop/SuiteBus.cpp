// SPDX-License-Identifier: MIT
#include "SuiteBus.h"

#include "RunWide.h"

#include <stdexcept>

namespace {
// Tests reach the bus between MakeA11y and DropA11y, which RunAllTests calls around the tests;
// A11y hands each caller this same one.
RunWide<AccessibilityBus> accessibility;
}

AccessibilityBus& A11y()
{
    return *accessibility;
}

void MakeA11y()
{
    accessibility.Make();
}

void DropA11y()
{
    accessibility.Drop();
}

Accessible AccessibleWindow(qint64 pid)
{
    std::optional<Accessible> window = A11y().WindowOf(pid);
    if (!window)
        throw std::runtime_error("the program published no accessible window");
    return *window;
}
