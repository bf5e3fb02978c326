// SPDX-License-Identifier: MIT
#include "ui/core/Font.h"

#include "ui/core/LayoutValue.h"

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
