// SPDX-License-Identifier: MIT
#include "KeyboardScenario.h"

#include "ClickSwapModel.h"
#include "Colours.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// A key by the keysym it carries on a US keyboard, with modifiers held.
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

}

// Whether the typing pressed its button shows in how the figure answers a press
// afterwards: after "&Ändern", in lime; otherwise in blue. Return presses the focused
// button: "&Erzeuge" at first, "&Ändern" once "&Erzeuge" is greyed.
void ExpectTheLetterTypedToPressItsButtonAndNoOther(KeyboardDesktop& desktop)
{
    if (const QString why = desktop.WhyKeyboardsDoNotApply(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    for (const Typing& typing : kTypings) {
        SCOPED_TRACE(typing.what);
        desktop.SetKeyboard(typing.layout, typing.variant, typing.options, typing.group);
        const QPoint middle = clickswap::kFigureMiddle, left = clickswap::kFigureLeft;
        const std::unique_ptr<ProgramWindow> swap = desktop.Start("clickswap");
        if (typing.target == Target::Change) {
            swap->KeyOnUsKeyboard(XK_Return);
            ASSERT_TRUE(swap->Shows(middle.x(), middle.y(), kWhite));
        }
        for (const Stroke& stroke : typing.strokes)
            swap->KeyOnUsKeyboard(stroke.keysym, stroke.modifiers);
        // Return presses "&Erzeuge", or "&Ändern" where the typing made the figure: either
        // way the figure stands before the click, which on a busy Wayland desktop could
        // otherwise find the window without it.
        if (typing.target == Target::Create) {
            swap->KeyOnUsKeyboard(XK_Return);
            ASSERT_TRUE(swap->Shows(middle.x(), middle.y(), kWhite));
        }
        swap->Click(left.x(), left.y());
        EXPECT_TRUE(swap->Shows(middle.x(), middle.y(), typing.presses ? kLime : kBlue))
            << "the figure shows " << ColourWord(swap->Pixel(middle.x(), middle.y())).toStdString();
        EXPECT_EQ(swap->Close(), 0);
    }
    desktop.SetKeyboard("us", "", "", 0);
}
