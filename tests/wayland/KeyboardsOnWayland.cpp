// SPDX-License-Identifier: MIT
#include "KeyboardScenario.h"
#include "WaylandSuite.h"

#include <stdexcept>

namespace {

// The suite's sway, the seat's keyboard set in sway, typed on through wayvnc's keyboard.
class SwayKeyboard : public KeyboardDesktop {
public:
    // sway compiles the keymap as the commands come; the keys typed next count on it, so
    // the test goes on once sway says every keyboard of the seat has it.
    void SetKeyboard(const char* layout, const char* variant, const char* options, int group) override
    {
        Compositor().SetKeyboard(layout, variant, options, group);
        const QStringList layouts = Sway::LayoutNames(layout, variant);
        QString differ;
        if (!Eventually([&] { return (differ = Compositor().KeyboardsDiffer(layouts, group)).isEmpty(); }))
            throw std::runtime_error(("sway's keyboards did not take " + layouts.join(", ") + ", group "
                + QString::number(group) + ": " + differ)
                    .toStdString());
    }
    // The seat's keyboard is wayvnc's virtual one. Debian 12's sway gives it the layout
    // it is told; Debian 13's leaves it the keymap wayvnc brings, and then no layout can
    // be tried here (the X suite tries them all).
    QString WhyKeyboardsDoNotApply() override
    {
        Compositor().SetKeyboard("de", "nodeadkeys", "", 0);
        const QStringList layouts = Compositor().KeyboardLayouts();
        Compositor().SetKeyboard("us", "", "", 0);
        if (!layouts.filter("German").isEmpty())
            return {};
        return "sway does not give the seat's keyboard, wayvnc's virtual one, the layout it is told (told German, "
            + (layouts.isEmpty() ? QString("it lists no keyboard") : "its keyboards have " + layouts.join(", ")) + ")";
    }
    // As on most desktops, without a screen reader.
    std::unique_ptr<ProgramWindow> Start(const char* name) override { return StartNative(name, ScreenReader::Off); }
};

TEST(KeyboardsOnWayland, TheLetterTypedPressesItsButtonAndNoOther)
{
    SwayKeyboard desktop;
    ExpectTheLetterTypedToPressItsButtonAndNoOther(desktop);
}

}
