// SPDX-License-Identifier: MIT
#include "ui/core/FontOnScreen.h"

#include "ui/core/LoadedSymbol.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The free faces drawn where a stored face is missing: the regular ones have its
// metrics; the narrow ones leave room where a layout's text is tight.
struct Replacement {
    const char* stored;
    QStringList regular;
    QStringList narrow;
};

const Replacement kReplacements[] = {
    { "MS Sans Serif", { "Liberation Sans", "Arimo", "DejaVu Sans" },
        { "Liberation Sans Narrow", "DejaVu Sans Condensed" } },
};

// The faces drawn for a missing stored face.
struct Chosen {
    QString stored;
    QString regular;
    QString narrow;
};

std::vector<Chosen> ChooseReplacementFaces();

// Chosen once, when a font is first asked for, which only a widget does: the
// application object and its font database stand by then.
const std::vector<Chosen>& ChosenFaces()
{
    static const std::vector<Chosen> chosen = ChooseReplacementFaces();
    return chosen;
}

const Chosen* ChosenFor(const QString& stored)
{
    for (const Chosen& chosen : ChosenFaces()) {
        if (stored.compare(chosen.stored, Qt::CaseInsensitive) == 0)
            return &chosen;
    }
    return nullptr;
}

QFont InFace(const TFont& stored, const QString& face)
{
    QFont font(face);
    font.setPixelSize(std::max(1, std::abs(stored.Height)));
    font.setBold(stored.Style & fsBold);
    font.setItalic(stored.Style & fsItalic);
    font.setUnderline(stored.Style & fsUnderline);
    font.setStrikeOut(stored.Style & fsStrikeOut);
    return font;
}

// The first installed face that fontconfig binds strongly in the stored face's place,
// in its order: the stored face itself, or a face a fonts.conf aliases it to, which Qt
// draws in its place. Empty where only fontconfig's weak defaults would stand in.
QString FaceFontconfigBinds(const QString& stored, const QStringList& installed)
{
    FcPattern* pattern = LOADED_SYMBOL(FcPatternCreate) ? LOADED_SYMBOL(FcPatternCreate)() : nullptr;
    if (!pattern)
        return {};
    LOADED_SYMBOL(FcPatternAddString)(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(stored.toUtf8().constData()));
    LOADED_SYMBOL(FcConfigSubstitute)(nullptr, pattern, FcMatchPattern);
    QString face;
    FcValue value;
    FcValueBinding binding;
    // Most of the faces are fontconfig's weak defaults: only the strong ones are read.
    for (int i = 0; face.isEmpty() && LOADED_SYMBOL(FcPatternGetWithBinding)(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (value.type != FcTypeString || binding != FcValueBindingStrong)
            continue;
        const QString family = QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
        if (installed.contains(family, Qt::CaseInsensitive))
            face = family;
    }
    LOADED_SYMBOL(FcPatternDestroy)(pattern);
    return face;
}

}

QFont ToQFont(const TFont& font)
{
    const Chosen* chosen = ChosenFor(font.Name);
    const QFont qfont = InFace(font, chosen ? chosen->regular : font.Name);
    // Most controls draw in the application's font: as that very font they share what
    // Qt found for it once, its face and its metrics, rather than each finding it again.
    const QFont application = QGuiApplication::font();
    return qfont == application && qfont.resolveMask() == application.resolveMask() ? application : qfont;
}

QFont ToNarrowQFont(const TFont& font)
{
    const Chosen* chosen = ChosenFor(font.Name);
    return InFace(font, chosen ? chosen->narrow : font.Name);
}

QFont ToQFontWithin(const TFont& font, const QString& text, int room, int* drawnWidth)
{
    int unused = 0;
    int& drawn = drawnWidth ? *drawnWidth : unused;
    const QFont regular = ToQFont(font);
    const int width = QFontMetrics(regular).horizontalAdvance(text);
    drawn = width;
    if (width <= room)
        return regular;
    const QFont narrow = ToNarrowQFont(font);
    if ((drawn = QFontMetrics(narrow).horizontalAdvance(text)) <= room)
        return narrow;
    // Where no narrow face is installed, or it is still too wide: Qt draws a face at a
    // stretch it lacks by scaling its glyphs across. Hinting rounds the advances, so
    // the first guess is checked and narrowed a step at a time.
    constexpr int kNarrowest = 50;
    QFont condensed = regular;
    for (int stretch = std::max(kNarrowest, 100 * room / std::max(1, width)); stretch >= kNarrowest; --stretch) {
        condensed.setStretch(stretch);
        if ((drawn = QFontMetrics(condensed).horizontalAdvance(text)) <= room)
            break;
    }
    return condensed;
}

namespace {

// The face drawn for each stored face that is missing and that no fonts.conf aliases
// to an installed face: the first installed of its free replacements (an alias is drawn
// as Qt draws it). A font then asks for the chosen face by name, so that Qt neither
// fails to match the stored one nor asks the system for fallbacks every time.
std::vector<Chosen> ChooseReplacementFaces()
{
    std::vector<Chosen> chosenFaces;
    const QStringList installed = QFontDatabase::families();
    const auto firstInstalled = [&](const QStringList& faces) {
        for (const QString& face : faces) {
            if (installed.contains(face, Qt::CaseInsensitive))
                return face;
        }
        return QString();
    };
    for (const Replacement& replacement : kReplacements) {
        // The face itself, or the user's choice for it, is drawn as Qt would draw it.
        if (const QString bound = FaceFontconfigBinds(replacement.stored, installed); !bound.isEmpty()) {
            if (bound.compare(replacement.stored, Qt::CaseInsensitive) != 0)
                chosenFaces.push_back({ replacement.stored, bound, bound });
            continue;
        }
        const QString regular = firstInstalled(replacement.regular);
        // Where none is installed either, Qt's own fallback is all there is.
        if (regular.isEmpty())
            continue;
        const QString narrow = firstInstalled(replacement.narrow);
        chosenFaces.push_back({ replacement.stored, regular, narrow.isEmpty() ? regular : narrow });
    }
    return chosenFaces;
}

} // namespace
