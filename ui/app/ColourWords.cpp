// SPDX-License-Identifier: MIT
#include "ui/app/ColourWords.h"

#include "ui/core/ColorOnScreen.h"
#include "ui/core/ProgramLanguage.h"

#include <span>
#include <utility>

namespace {

using Words = std::span<const std::pair<TColor, const char*>>;

// A colour added here needs a row in kGerman too, or a German program speaks its hex code instead
// of a word.
constexpr std::pair<TColor, const char*> kEnglish[] = {
    { clWhite, "white" },
    { clRed, "red" },
    { clBlue, "blue" },
    { clLime, "lime" },
    { clNavy, "navy" },
    { clBlack, "black" },
};

// Words beyond ASCII, such as "weiß", are why the lookup decodes with fromUtf8.
constexpr std::pair<TColor, const char*> kGerman[] = {
    { clWhite, "weiß" },
    { clRed, "rot" },
    { clBlue, "blau" },
    { clLime, "hellgrün" },
    { clNavy, "marineblau" },
    { clBlack, "schwarz" },
};

Words WordsOfTheProgram()
{
    // The language was checked when the program was built; one without words of its
    // own here speaks English.
    return ProgramLanguage() == QLatin1String("de") ? Words(kGerman) : Words(kEnglish);
}

}

QString ColourWord(TColor color, const QPalette& palette)
{
    const QColor drawn = ToQColor(color, palette);
    for (const auto& [named, word] : WordsOfTheProgram()) {
        // Both sides are resolved through the same palette and must agree exactly, alpha included:
        // a red one step off clRed falls through to its code.
        if (ToQColor(named, palette).rgba() == drawn.rgba())
            return QString::fromUtf8(word);
    }
    return drawn.name();
}
