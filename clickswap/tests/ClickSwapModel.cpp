// SPDX-License-Identifier: MIT
#include "ClickSwapModel.h"

#include <QStringList>

namespace clickswap {

// Holds the window clickswap is expected to show and judges a reading of it. BrokenRule checks the
// number of figures against the button first, then the fill, then the handler's pair, and returns
// at the first breach.
const WindowModel& Window()
{
    static const WindowModel window { .caption = "Form1", .frame = { 215, 242, 275, 176 },
        .controls = {
            { "Button1", "TButton", { 130, 20, 61, 20 }, "&Erzeuge" },
            { "Button2", "TButton", { 130, 59, 61, 20 }, "&Ändern" },
        } };
    return window;
}

QString BrokenRule(const Shown& shown)
{
    // "Erzeuge" makes the one figure and is then done.
    if (shown.figures > 1 || shown.create != (shown.figures == 0))
        return QString("%1 figures with \"Erzeuge\" %2").arg(shown.figures).arg(shown.create ? "enabled" : "disabled");
    if (shown.figures == 0)
        return {};
    static const QStringList fills { "weiß", "blau", "rot", "hellgrün", "marineblau" };
    if (!fills.contains(shown.colour))
        return "the figure is " + shown.colour;
    // "blau/rot" is split so that whole names are compared. Without a press the figure may still
    // be white or keep a colour of the other pair.
    if (shown.pressed && !shown.pair.isEmpty() && !shown.pair.split('/').contains(shown.colour))
        return "pressed, the figure is " + shown.colour + " with the " + shown.pair + " handler";
    return {};
}

}
