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
};

// clickswap's accelerators under real keyboard layouts: the letter the user makes,
// through AltGr, a dead key, the compose key or a second layout group, presses its
// button; another letter made on the same key presses nothing.
void ExpectTheLetterTypedToPressItsButtonAndNoOther(KeyboardDesktop& desktop);
