// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Color.h"

#include <QString>

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };

// A font as layouts store it. A negative Height is the height of the characters
// without internal leading, in pixels: the em size.
struct TFont {
    QString Name { "MS Sans Serif" };
    int Height { -10 };
    TColor Color { clWindowText };
    int Style { 0 };

    bool operator==(const TFont&) const = default;
};
