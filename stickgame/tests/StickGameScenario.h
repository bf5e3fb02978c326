// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// stickgame's main paths as a user takes them, with the desktop's pointer and keyboard,
// read back from the screen and as a screen reader reads them: written once, run on X and
// on Wayland.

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
