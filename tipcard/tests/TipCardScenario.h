// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// tipcard's main paths as a user takes them, with the desktop's pointer and keyboard,
// read back from the screen and as a screen reader reads them: written once, run on X and
// on Wayland.

// tipcard: the space key and Tab tick the first boxes, clicks tick more, a seventh tick
// is refused and an untick frees its place; "Tip abgeben" lists the tip smallest first,
// and the second memo takes typing and the clipboard.
void ExpectSixTicksARefusedSeventhTheListingAndTheMemos(Desktop& desktop);
