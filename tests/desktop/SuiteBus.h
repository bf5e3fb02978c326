// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"

// The accessibility bus a suite shares for its whole run: the programs it starts with
// the bus's environment publish their accessibility trees on it. Throws, saying why,
// where the bus could not be made.
AccessibilityBus& A11y();
// Makes the run's bus, and ends it once the run is over.
void MakeA11y();
void DropA11y();

// The window of the program with this process id as a screen reader sees it; throws
// when the program has published none.
Accessible AccessibleWindow(qint64 pid);
