// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Color.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <optional>

// The palette role a system colour stands for; nullopt for a plain or unknown one.
std::optional<QPalette::ColorRole> PaletteRoleOf(TColor color);
// The colour to paint with, system colours taken from the palette.
QColor ToQColor(TColor color, const QPalette& palette);

// The colour a name such as "clRed" stands for; nullopt for an unknown name.
std::optional<TColor> ColorFromName(const QString& name);
// The names ColorFromName knows.
QStringList ColorNames();
