// SPDX-License-Identifier: MIT
#include "TipCardReadings.h"
#include "XSoakRules.h"

// tipcard in the real-X soak: where a user presses, and its rules as a screen reader reads
// them.

Rules TipCardRules()
{
    Rules rules = Places(tipcard::Window());
    rules.watch = [](Program&, const Accessible& window) -> std::function<QString()> {
        const tipcard::ScreenReading reading(window);
        if (const QString lacking = reading.Lacking(); !lacking.isEmpty())
            return [=] { return lacking; };
        return [=] { return tipcard::BrokenRule(reading.Read()); };
    };
    return rules;
}
