// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <vector>

// A desktop whose keyboard a test sets, with clickswap on it.
class KeyboardDesktop {
public:
    virtual ~KeyboardDesktop() = default;
    // The keyboard as setxkbmap and sway take it ("us,de", "intl", "compose:ralt"), and
    // its active group (0 the first).
    virtual void SetKeyboard(const char* layout, const char* variant, const char* options, int group) = 0;
    // Why keyboards set here do not reach the programs, where they do not.
    virtual QString WhyKeyboardsDoNotApply() { return {}; }
    // How often a typing is tried before it counts as failed: once, unless the desktop's
    // own way of taking a new keyboard can lag behind the keys.
    virtual int Attempts() { return 1; }
    virtual void StartClickSwap() = 0;
    // Presses the key that carries this keysym on a US keyboard (Shift held where it is
    // the key's second one), modifiers by their US keys, with clickswap focused: the
    // keyboard set says what the keys make.
    virtual void Key(quint32 keysym, const std::vector<quint32>& modifiers = {}) = 0;
    // A click of the left button, after the keys before it, at a point of the client area.
    virtual void Click(int x, int y) = 0;
    // Waits until the point shows the colour.
    virtual bool Shows(int x, int y, const QColor& colour) = 0;
    // Closes clickswap; its exit status.
    virtual int Close() = 0;
};

// clickswap's accelerators under real keyboard layouts: the letter the user makes,
// through AltGr, a dead key, the compose key or a second layout group, presses its
// button; another letter made on the same key presses nothing.
void ExpectTheLetterTypedToPressItsButtonAndNoOther(KeyboardDesktop& desktop);
