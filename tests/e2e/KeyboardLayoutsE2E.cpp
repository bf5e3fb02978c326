// SPDX-License-Identifier: MIT
#include "KeyboardScenario.h"
#include "Suite.h"

namespace {

// clickswap on the suite's X server, its keyboard loaded with setxkbmap, typed on
// through XTEST.
class XKeyboard : public KeyboardDesktop {
public:
    void SetKeyboard(const char* layout, const char* variant, const char* options, int group) override
    {
        X().SetKeyboard(layout, variant, options, group);
    }
    void StartClickSwap() override { swap_ = Start("clickswap"); }
    void Key(quint32 keysym, const std::vector<quint32>& modifiers) override
    {
        X().Focus(swap_->Window());
        X().KeyOnUsKeyboard(keysym, { modifiers.begin(), modifiers.end() });
    }
    void Click(int x, int y) override { swap_->Click(x, y); }
    bool Shows(int x, int y, const QColor& colour) override { return swap_->Shows(x, y, colour); }
    int Close() override { return swap_->Close(); }

private:
    std::unique_ptr<Program> swap_;
};

TEST(KeyboardLayoutsE2E, TheLetterTypedPressesItsButtonAndNoOther)
{
    XKeyboard desktop;
    ExpectTheLetterTypedToPressItsButtonAndNoOther(desktop);
}

}
