// SPDX-License-Identifier: MIT
#include "StickGameReadings.h"
#include "XSoakRules.h"

// stickgame in the real-X soak: where a user presses, and its rules as a screen reader and
// the screen show them.

Rules StickGameRules()
{
    Rules rules = Places(stickgame::Window());
    rules.watch = [](Program& game, const Accessible& window) -> std::function<QString()> {
        const stickgame::ScreenReading reading(window);
        if (const QString lacking = reading.Lacking(); !lacking.isEmpty())
            return [=] { return lacking; };
        return [=, &game] {
            const stickgame::Shown shown = reading.Read();
            if (const QString broken = stickgame::BrokenRule(shown); !broken.isEmpty())
                return broken;
            // The screen shows what the screen reader says.
            const QString onScreen = stickgame::SticksShown(game.Grab());
            if (onScreen != shown.sticks)
                return "the sticks show " + onScreen + " but are said to be " + shown.sticks;
            return QString();
        };
    };
    return rules;
}
