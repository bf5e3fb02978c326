// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// shapecycle's main paths as a user takes them, with the desktop's pointer and keyboard,
// read back from the screen and as a screen reader reads them: written once, run on X and
// on Wayland.

// shapecycle: presses of "ändern", by clicks and by the space key, turn the figure
// through its six kinds twice.
void ExpectTwelvePressesToGoTwiceRound(Desktop& desktop);
