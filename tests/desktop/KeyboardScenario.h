// SPDX-License-Identifier: MIT
#pragma once

#include "Desktop.h"

// A desktop whose keyboard a test sets; the programs started on it type with it.
class KeyboardDesktop : public Desktop {
public:
    // The keyboard as setxkbmap and sway take it ("us,de", "intl", "compose:ralt"), and
    // its active group (0 the first).
    virtual void SetKeyboard(const char* layout, const char* variant, const char* options, int group) = 0;
    // Why keyboards set here do not reach the programs, where they do not.
    virtual QString WhyKeyboardsDoNotApply() { return {}; }
    // How often a typing is tried before it counts as failed: once, unless the desktop's
    // own way of taking a new keyboard can lag behind the keys.
    virtual int Attempts() { return 1; }
};

// clickswap's accelerators under real keyboard layouts: the letter the user makes,
// through AltGr, a dead key, the compose key or a second layout group, presses its
// button; another letter made on the same key presses nothing.
void ExpectTheLetterTypedToPressItsButtonAndNoOther(KeyboardDesktop& desktop);
