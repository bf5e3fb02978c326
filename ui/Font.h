// SPDX-License-Identifier: MIT
#pragma once

#include "Color.h"

#include <QFont>
#include <QString>

class LayoutValue;

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };

// A font as layouts store it. A negative Height is the height of the characters
// without internal leading, in pixels: the em size.
struct TFont {
    QString Name { "MS Sans Serif" };
    int Height { -10 };
    TColor Color { clWindowText };
    int Style { 0 };

    QFont ToQFont() const;
    // The same font in the narrow companion of the face drawn in place of a missing
    // stored one, for a text the regular face makes too wide for its room; where the
    // stored face is present or has no narrow companion, the regular font.
    QFont ToNarrowQFont() const;
    // The font that draws the text within the room, where one does: the regular font,
    // else the narrow one, else the regular font condensed by as little as fits.
    QFont ToQFontWithin(const QString& text, int room) const;
    void Read(const LayoutValue& stored);
    bool operator==(const TFont&) const = default;
};

// Chooses, once, the face drawn for each stored face that is missing and that no
// fonts.conf aliases to an installed face: the first installed of its free
// replacements (an alias is drawn as Qt draws it). From then on a font asks for the chosen face
// by name, so that Qt neither fails to match the stored one nor asks the system for
// fallbacks every time. Needs the application object.
void ChooseReplacementFaces();
