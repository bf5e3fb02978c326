// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// Each program's main paths as a user takes them, with the desktop's pointer and
// keyboard, read back from the screen and as a screen reader reads them: written once,
// run on X and on Wayland.

// tipcard: the space key and Tab tick the first boxes, clicks tick more, a seventh tick
// is refused and an untick frees its place; "Tip abgeben" lists the tip smallest first,
// and the second memo takes typing and the clipboard.
void ExpectSixTicksARefusedSeventhTheListingAndTheMemos(Desktop& desktop);

// stickgame: a mark with every mouse button, an unmark, a take and the computer's move,
// each shown alike on the screen and to a screen reader.
void ExpectMousePlayToReachTheGame(Desktop& desktop);
// stickgame: takes with the space key and clicks, to the player's win, and a new heap.
void ExpectAGameToAWinWithTheKeyboardToo(Desktop& desktop);
// stickgame: whole games by the keyboard alone, to a loss and to a win: Tab reaches the
// sticks in heap order after the buttons, the arrows move among them, space, Return and
// Enter mark them, and a screen reader reads where the focus is.
void ExpectAGameToALossByTheKeyboardAlone(Desktop& desktop);
void ExpectAGameToAWinByTheKeyboardAlone(Desktop& desktop);
// stickgame: a double click marks a stick and unmarks it again.
void ExpectADoubleClickToMarkAndUnmark(Desktop& desktop);

// shapecycle: presses of "ändern", by clicks and by the space key, turn the figure
// through its six kinds twice.
void ExpectTwelvePressesToGoTwiceRound(Desktop& desktop);

// clickswap: "&Ändern" does nothing before "&Erzeuge"; the figure turns blue and red by
// every button's press, lime and navy once changed, and back; the accelerators in
// either case, with or without Alt; a screen reader tells the colour.
void ExpectCreateColourSwapAndSwapBack(Desktop& desktop);
// clickswap: by the keyboard alone, "&Erzeuge" makes the figure, Tab reaches it, space,
// Return and Enter press it, and "&Ändern" swaps its colours while it has the focus.
void ExpectTheFigureMadeAndPressedByTheKeyboardAlone(Desktop& desktop);
// clickswap: "&Erzeuge" by Alt+e, Shift+e and a typed capital E.
void ExpectAltEAndCapitalEToCreateToo(Desktop& desktop);
