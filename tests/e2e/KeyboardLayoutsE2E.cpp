// SPDX-License-Identifier: MIT
#include "KeyboardScenario.h"
#include "Suite.h"

namespace {

// The suite's X server, its keyboard loaded with setxkbmap, typed on through XTEST.
class XKeyboard : public KeyboardDesktop {
public:
    void SetKeyboard(const char* layout, const char* variant, const char* options, int group) override
    {
        X().SetKeyboard(layout, variant, options, group);
    }
    std::unique_ptr<ProgramWindow> Start(const char* name) override { return ::Start(name); }
};

TEST(KeyboardLayoutsE2E, TheLetterTypedPressesItsButtonAndNoOther)
{
    XKeyboard desktop;
    ExpectTheLetterTypedToPressItsButtonAndNoOther(desktop);
}

}
