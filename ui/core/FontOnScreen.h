// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Font.h"

#include <QFont>
#include <QString>

// The Qt font a stored font is drawn with.
QFont ToQFont(const TFont& font);
// The same font in the narrow companion of the face drawn in place of a missing
// stored one, for a text the regular face makes too wide for its room; where the
// stored face is present or has no narrow companion, the regular font.
QFont ToNarrowQFont(const TFont& font);
// The font that draws the text within the room, where one does: the regular font,
// else the narrow one, else the regular font condensed by as little as fits. Given
// drawnWidth, sets it to the text's width in the font returned.
QFont ToQFontWithin(const TFont& font, const QString& text, int room, int* drawnWidth = nullptr);

