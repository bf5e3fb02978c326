#include "Font.h"

#include "LayoutValue.h"

#include <QFontDatabase>

#include <cstdlib>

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

}

QFont TFont::ToQFont() const
{
    QFont font(Name);
    font.setPixelSize(std::max(1, std::abs(Height)));
    font.setBold(Style & fsBold);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    return font;
}

QFont TFont::ToNarrowQFont() const
{
    QFont font = ToQFont();
    for (const Replacement& replacement : kReplacements) {
        if (Name.compare(replacement.stored, Qt::CaseInsensitive) == 0 && !QFontDatabase::hasFamily(Name))
            font.setFamilies(replacement.narrow + replacement.regular);
    }
    return font;
}

void TFont::Read(const LayoutValue& stored)
{
    stored.ForEachMember([this](const QString& key, const LayoutValue& value) {
        if (key == "Name")
            Name = value.String();
        else if (key == "Height")
            Height = value.Int(-1000, 1000);
        else if (key == "Color")
            Color = value.Color();
        // Qt's fonts cover all of Unicode, so a character set chooses nothing here;
        // only the names layouts use are taken.
        else if (key == "Charset")
            value.Enum<int>({ { "DEFAULT_CHARSET", 1 }, { "ANSI_CHARSET", 0 } });
        else if (key == "Style") {
            Style = 0;
            for (const QString& name : value.Strings()) {
                if (name == "fsBold") Style |= fsBold;
                else if (name == "fsItalic") Style |= fsItalic;
                else if (name == "fsUnderline") Style |= fsUnderline;
                else if (name == "fsStrikeOut") Style |= fsStrikeOut;
                else value.Fail("unknown font style '" + name + "'");
            }
        } else
            value.Fail("TFont has no property '" + key + "'");
    });
}

void SubstituteMissingFonts()
{
    for (const Replacement& replacement : kReplacements) {
        if (!QFontDatabase::hasFamily(replacement.stored))
            QFont::insertSubstitutions(replacement.stored, replacement.regular);
    }
}
