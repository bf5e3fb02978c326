// SPDX-License-Identifier: MIT
#include "ui/core/ColorOnScreen.h"

#include <array>
#include <utility>

namespace {

// Turns colour numbers into paintable colours and names into colour numbers. Both name functions
// read this one table, so an entry added here is recognised and listed together.
constexpr std::array<std::pair<const char*, TColor>, 10> kNamedColors { {
    { "clBlack", clBlack },
    { "clNavy", clNavy },
    { "clRed", clRed },
    { "clLime", clLime },
    { "clBlue", clBlue },
    { "clWhite", clWhite },
    { "clWindow", clWindow },
    { "clWindowText", clWindowText },
    { "clBtnFace", clBtnFace },
    { "clBtnText", clBtnText },
} };

}

std::optional<QPalette::ColorRole> PaletteRoleOf(TColor color)
{
    switch (color) {
    // Base is Qt's background for text entry; its Window role, the general background, goes to
    // clBtnFace.
    case clWindow: return QPalette::Base;
    case clWindowText: return QPalette::WindowText;
    case clBtnFace: return QPalette::Window;
    case clBtnText: return QPalette::ButtonText;
    default: return std::nullopt;
    }
}

QColor ToQColor(TColor color, const QPalette& palette)
{
    if (IsSystemColor(color)) {
        auto role = PaletteRoleOf(color);
        // A system colour without a role above is painted as the window background, not rejected.
        return palette.color(role.value_or(QPalette::Window));
    }
    // clNavy, 0x00800000, gives red 0, green 0, blue 128.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

std::optional<TColor> ColorFromName(const QString& name)
{
    for (const auto& [known, value] : kNamedColors) {
        // Case counts here: "clred" finds nothing.
        if (name == QLatin1String(known))
            return value;
    }
    return std::nullopt;
}

QStringList ColorNames()
{
    QStringList names;
    for (const auto& named : kNamedColors)
        names << QLatin1String(named.first);
    return names;
}
