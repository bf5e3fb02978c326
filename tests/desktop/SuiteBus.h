// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"

// The accessibility bus a suite shares for its whole run: the programs it starts with
// the bus's environment publish their accessibility trees on it.
AccessibilityBus& A11y();
// Makes the bus the run's; nullptr once the run is over.
void SetA11y(AccessibilityBus* bus);

// The window of the program with this process id as a screen reader sees it; throws
// when the program has published none.
Accessible AccessibleWindow(qint64 pid);
