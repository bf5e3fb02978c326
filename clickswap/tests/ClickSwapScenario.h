// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// clickswap's main paths as a user takes them, with the desktop's pointer and keyboard,
// read back from the screen and as a screen reader reads them: written once, run on X and
// on Wayland.

// clickswap: "&Ändern" does nothing before "&Erzeuge"; the figure turns blue and red by
// every button's press, lime and navy once changed, and back; the accelerators in
// either case, with or without Alt; a screen reader tells the colour.
void ExpectCreateColourSwapAndSwapBack(Desktop& desktop);
// clickswap: by the keyboard alone, "&Erzeuge" makes the figure, Tab reaches it, space,
// Return and Enter press it, and "&Ändern" swaps its colours while it has the focus.
void ExpectTheFigureMadeAndPressedByTheKeyboardAlone(Desktop& desktop);
// clickswap: "&Erzeuge" by Alt+e, Shift+e and a typed capital E.
void ExpectAltEAndCapitalEToCreateToo(Desktop& desktop);
