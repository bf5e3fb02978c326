// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include <map>

// Colours as the screen shows them.
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kLime(0, 255, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlack(0, 0, 0);

// The figures' fills as a screen reader says them, and as the screen shows them.
inline const std::map<QString, QColor> kColourWords { { "weiß", kWhite }, { "rot", kRed }, { "blau", kBlue },
    { "hellgrün", kLime }, { "marineblau", kNavy }, { "schwarz", kBlack } };

// The word a screen reader says for a fill; the colour's own name where it has no word.
inline QString ColourWord(const QColor& colour)
{
    for (const auto& [word, shown] : kColourWords) {
        if (shown == colour)
            return word;
    }
    return colour.name();
}
