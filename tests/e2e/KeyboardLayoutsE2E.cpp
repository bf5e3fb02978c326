// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <X11/keysym.h>

// clickswap's accelerators under real keyboards: the letter the user makes, through
// AltGr, a dead key, the compose key or a second layout group, presses its button;
// another letter made on the same key presses nothing.

namespace {

// A key by the keysym it has on some level or group, with modifiers held.
struct Stroke {
    unsigned long keysym;
    std::vector<unsigned long> modifiers;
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

const unsigned long kAltGr = XK_ISO_Level3_Shift;

const Typing kTypings[] = {
    { "AltGr+q makes ä", "us", "altgr-intl", "", 0, { { XK_q, { kAltGr } } }, Target::Change, true },
    { "AltGr+Shift+q makes Ä", "us", "altgr-intl", "", 0, { { XK_q, { kAltGr, XK_Shift_L } } }, Target::Change, true },
    { "AltGr+e makes é", "us", "altgr-intl", "", 0, { { XK_e, { kAltGr } } }, Target::Create, false },
    { "Alt+AltGr+e makes é", "us", "altgr-intl", "", 0, { { XK_e, { XK_Alt_L, kAltGr } } }, Target::Create, false },
    // us(intl): the key of the dead acute gives the dead diaeresis shifted.
    { "dead diaeresis, a", "us", "intl", "", 0, { { XK_dead_acute, { XK_Shift_L } }, { XK_a, {} } }, Target::Change,
        true },
    { "dead diaeresis, A", "us", "intl", "", 0, { { XK_dead_acute, { XK_Shift_L } }, { XK_a, { XK_Shift_L } } },
        Target::Change, true },
    { "dead acute, e", "us", "intl", "", 0, { { XK_dead_acute, {} }, { XK_e, {} } }, Target::Create, false },
    // A key that fits no sequence ends it and does its own work.
    { "dead acute, Return", "us", "intl", "", 0, { { XK_dead_acute, {} }, { XK_Return, {} } }, Target::Change, true },
    { "dead circumflex, e on de", "de", "", "", 0, { { XK_dead_circumflex, {} }, { XK_e, {} } }, Target::Create, false },
    { "the ä key of de(nodeadkeys)", "de", "nodeadkeys", "", 0, { { XK_adiaeresis, {} } }, Target::Change, true },
    { "compose, \", a", "us", "", "compose:ralt", 0, { { XK_Multi_key, {} }, { XK_apostrophe, { XK_Shift_L } }, { XK_a, {} } },
        Target::Change, true },
    { "compose, ', e", "us", "", "compose:ralt", 0, { { XK_Multi_key, {} }, { XK_apostrophe, {} }, { XK_e, {} } },
        Target::Create, false },
    { "ä in the second group of us,de", "us,de", "", "", 1, { { XK_adiaeresis, {} } }, Target::Change, true },
    { "e in the second group of ru,us", "ru,us", "", "", 1, { { XK_e, { XK_Alt_L } } }, Target::Create, true },
    // у lies on the key of the Latin e.
    { "Alt+у in the first group of ru,us", "ru,us", "", "", 0, { { XK_Cyrillic_u, { XK_Alt_L } } }, Target::Create,
        false },
    { "у in the first group of ru,us", "ru,us", "", "", 0, { { XK_Cyrillic_u, {} } }, Target::Create, false },
};

class KeyboardLayoutsE2E : public testing::Test {
protected:
    ~KeyboardLayoutsE2E() override { X().SetKeyboard("us"); }
};

// Whether the typing pressed its button shows in how the figure answers a press
// afterwards: after "&Ändern", in lime; otherwise in blue. Return presses the focused
// button: "&Erzeuge" at first, "&Ändern" once "&Erzeuge" is greyed.
TEST_F(KeyboardLayoutsE2E, TheLetterTypedPressesItsButtonAndNoOther)
{
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.what);
        X().SetKeyboard(typing.layout, typing.variant, typing.options, typing.group);
        auto swap = Start("clickswap");
        if (typing.target == Target::Change) {
            swap->Key(XK_Return);
            ASSERT_TRUE(swap->Shows(32, 32, kWhite));
        }
        for (const Stroke& stroke : typing.strokes)
            swap->Key(stroke.keysym, stroke.modifiers);
        if (typing.target == Target::Create)
            swap->Key(XK_Return);
        swap->Click(32, 32);
        EXPECT_TRUE(swap->Shows(32, 32, typing.presses ? kLime : kBlue));
        EXPECT_EQ(swap->Close(), 0);
    }
}

}
