// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Color.h"

#include <QPalette>
#include <QString>

// The word a screen reader speaks for a fill, in the program's language (English and
// German have words; any other language is given the English ones): for the colour
// drawn, so that a desktop colour is said as the palette shows it; one without a word
// by its red, green and blue ("#996633").
QString ColourWord(TColor color, const QPalette& palette);
