// SPDX-License-Identifier: MIT
#include "WaylandSuite.h"

#include <X11/keysym.h>

// clickswap's accelerators natively on Wayland under real keyboard layouts, set in sway
// for the seat's keyboard: the letter the user makes, through AltGr, a dead key, the
// compose key or a second layout group, presses its button; another letter made on the
// same key presses nothing.

namespace {

// A key by the keysym the US map makes with it (wayvnc holds Shift itself for a
// capital or a quotation mark), with modifiers held.
struct Stroke {
    quint32 keysym;
    std::vector<quint32> modifiers;
};

enum class Target { Create, Change };

struct Typing {
    const char* what;
    const char* layout;
    const char* variant;
    const char* options;
    int group;
    std::vector<Stroke> strokes;
    Target target;
    bool presses;
};

const quint32 kAltGr = XK_ISO_Level3_Shift;

const Typing kTypings[] = {
    { "AltGr+q makes ä", "us", "altgr-intl", "", 0, { { XK_q, { kAltGr } } }, Target::Change, true },
    { "AltGr+Shift+q makes Ä", "us", "altgr-intl", "", 0, { { XK_Q, { kAltGr, XK_Shift_L } } }, Target::Change, true },
    { "AltGr+e makes é", "us", "altgr-intl", "", 0, { { XK_e, { kAltGr } } }, Target::Create, false },
    { "Alt+AltGr+e makes é", "us", "altgr-intl", "", 0, { { XK_e, { XK_Alt_L, kAltGr } } }, Target::Create, false },
    // us(intl): the quotation mark's key gives the dead acute, shifted the dead diaeresis.
    { "dead diaeresis, a", "us", "intl", "", 0, { { XK_quotedbl, {} }, { XK_a, {} } }, Target::Change, true },
    { "dead diaeresis, A", "us", "intl", "", 0, { { XK_quotedbl, {} }, { XK_A, {} } }, Target::Change, true },
    { "dead acute, e", "us", "intl", "", 0, { { XK_apostrophe, {} }, { XK_e, {} } }, Target::Create, false },
    // A key that fits no sequence ends it and does its own work.
    { "dead acute, Return", "us", "intl", "", 0, { { XK_apostrophe, {} }, { XK_Return, {} } }, Target::Change, true },
    // de: the key of the US grave accent gives the dead circumflex.
    { "dead circumflex, e on de", "de", "", "", 0, { { XK_grave, {} }, { XK_e, {} } }, Target::Create, false },
    { "the ä key of de(nodeadkeys)", "de", "nodeadkeys", "", 0, { { XK_apostrophe, {} } }, Target::Change, true },
    { "compose, \", a", "us", "", "compose:ralt", 0, { { XK_Alt_R, {} }, { XK_quotedbl, {} }, { XK_a, {} } },
        Target::Change, true },
    { "compose, ', e", "us", "", "compose:ralt", 0, { { XK_Alt_R, {} }, { XK_apostrophe, {} }, { XK_e, {} } },
        Target::Create, false },
    { "ä in the second group of us,de", "us,de", "", "", 1, { { XK_apostrophe, {} } }, Target::Change, true },
    { "Alt+e in the first group of us,ru", "us,ru", "", "", 0, { { XK_e, { XK_Alt_L } } }, Target::Create, true },
    // The key of the Latin e makes у in the Russian group.
    { "Alt+у in the first group of ru,us", "ru,us", "", "", 0, { { XK_e, { XK_Alt_L } } }, Target::Create, false },
    { "у in the first group of ru,us", "ru,us", "", "", 0, { { XK_e, {} } }, Target::Create, false },
};

class KeyboardsOnWayland : public testing::Test {
protected:
    ~KeyboardsOnWayland() override { Compositor().SetKeyboard("us"); }
};

// Whether the typing pressed its button shows in how the figure answers a press
// afterwards: after "&Ändern", in lime; otherwise in blue. Return presses the focused
// button: "&Erzeuge" at first, "&Ändern" once "&Erzeuge" is greyed.
TEST_F(KeyboardsOnWayland, TheLetterTypedPressesItsButtonAndNoOther)
{
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.what);
        Compositor().SetKeyboard(typing.layout, typing.variant, typing.options, typing.group);
        auto swap = StartNative("clickswap", ScreenReader::Off);
        if (typing.target == Target::Change) {
            swap->Key(XK_Return);
            ASSERT_TRUE(swap->Shows(32, 32, kWhite));
        }
        for (const Stroke& stroke : typing.strokes)
            swap->Key(stroke.keysym, stroke.modifiers);
        if (typing.target == Target::Create)
            swap->Key(XK_Return);
        swap->Click(24, 32);
        EXPECT_TRUE(swap->Shows(32, 32, typing.presses ? kLime : kBlue));
        EXPECT_EQ(swap->Close(), 0) << swap->Ending().toStdString();
    }
}

}
