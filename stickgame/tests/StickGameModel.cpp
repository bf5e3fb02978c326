// SPDX-License-Identifier: MIT
#include "StickGameModel.h"

namespace stickgame {

namespace {

// Keeps the expected window as data and judges readings of the game. Described builds the window,
// Window shares it, and StickBounds and Stick look up positions in it by control name; BrokenRule
// works on a reading alone and stops at the first rule broken.
WindowModel Described()
{
    WindowModel window { .caption = "Stabduell", .frame = { 758, 48, 192, 618 }, .controls = {} };
    // The sticks lie a stick and a half apart, the second a pixel thicker.
    const int tops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
    for (int i = 1; i <= 14; ++i)
        window.controls.push_back({ QString("Shape%1").arg(i), "TShape", { 26, tops[i - 1], 98, i == 2 ? 13 : 12 } });
    window.controls.insert(window.controls.end(),
        {
            { "Label_Anzahl", "TLabel", { 65, 59, 14, 16 }, "14" },
            { "Label_Status", "TLabel", { 33, 26, 74, 20 }, "Sie ziehen" },
            { "Button_Nehmen", "TButton", { 46, 390, 60, 20 }, "Nehmen" },
            { "Button_Neu", "TButton", { 46, 449, 60, 20 }, "Neu" },
            { "Button_Rechnerzug", "TButton", { 46, 416, 60, 20 }, "Rechner" },
        });
    return window;
}

}

const WindowModel& Window()
{
    // Built on the first call only; later calls return the same object.
    static const WindowModel window = Described();
    return window;
}

QRect StickBounds(int i)
{
    return Window()[QString("Shape%1").arg(i)].bounds;
}

QPoint Stick(int i)
{
    const QRect stick = StickBounds(i);
    // Halves round down: Shape2, 98 by 13 at (26, 106), gives (75, 112).
    return stick.topLeft() + QPoint(stick.width() / 2, stick.height() / 2);
}

QString BrokenRule(const Shown& shown)
{
    if (shown.sticks.contains('?'))
        return "a stick is neither white nor red: " + shown.sticks;
    const auto marked = shown.sticks.count('x'), unmarked = shown.sticks.count('o');
    if (marked > 2)
        return QString("%1 sticks marked").arg(marked);
    if (shown.count != QString::number(unmarked))
        return "the count says " + shown.count + " for the heap " + shown.sticks;
    // "Nehmen" is asked first because "Rechner" may be enabled too while the player is to move.
    // With both greyed the game must be over, with no unmarked stick left.
    const bool fits = shown.take ? shown.status == "Sie ziehen"
        : shown.computer         ? shown.status == "Rechner zieht"
                                 : (shown.status == "Sie haben verloren !" || shown.status == "Sie haben gewonnen !") && unmarked == 0;
    if (!fits)
        return QString("status \"%1\" with Nehmen %2 and Rechner %3").arg(shown.status).arg(shown.take).arg(shown.computer);
    // A new game lies 10 to 14 sticks from the top, none marked.
    const auto size = unmarked;
    // A heap of 10 must read as ten 'o' and then four '-', so a gap or a mark fails as well.
    if (shown.dealt && (size < 10 || shown.sticks != QString(size, 'o') + QString(14 - size, '-')))
        return "a new game dealt " + shown.sticks;
    return {};
}

}
