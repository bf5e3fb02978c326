// SPDX-License-Identifier: MIT
#include "StickGameModel.h"

#include "StoredLayout.h"

namespace stickgame {

// Finds the sticks in the stored layout and checks one reading of the game, stopping at the first
// broken rule. Unreadable sticks are ruled out first, since the counts of marked and lying ones
// would miss them.
QRect StickBounds(int i)
{
    return StoredLayout::Of("stickgame")[QString("Shape%1").arg(i)].bounds;
}

QPoint Stick(int i)
{
    const QRect stick = StickBounds(i);
    return stick.topLeft() + QPoint(stick.width() / 2, stick.height() / 2);
}

QString BrokenRule(const Shown& shown)
{
    if (shown.sticks.contains('?'))
        return "a stick is neither white nor red: " + shown.sticks;
    const auto marked = shown.sticks.count('x'), unmarked = shown.sticks.count('o');
    if (marked > 2)
        return QString("%1 sticks marked").arg(marked);
    // Marked sticks are already off the count: "xxoooooooooooo" goes with "12".
    if (shown.count != QString::number(unmarked))
        return "the count says " + shown.count + " for the heap " + shown.sticks;
    // "Nehmen" decides first, so with both buttons enabled it is the player's turn; with neither,
    // the game is over and no unmarked stick may be left.
    const bool fits = shown.take ? shown.status == "Sie ziehen"
        : shown.computer         ? shown.status == "Rechner zieht"
                                 : (shown.status == "Sie haben verloren !" || shown.status == "Sie haben gewonnen !") && unmarked == 0;
    if (!fits)
        return QString("status \"%1\" with Nehmen %2 and Rechner %3").arg(shown.status).arg(shown.take).arg(shown.computer);
    // A new game lies 10 to 14 sticks from the top, none marked.
    const auto size = unmarked;
    if (shown.dealt && (size < 10 || shown.sticks != QString(size, 'o') + QString(14 - size, '-')))
        return "a new game dealt " + shown.sticks;
    return {};
}

}
