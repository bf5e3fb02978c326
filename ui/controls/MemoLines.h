// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class TStrings;

// A memo's lines as a list; a last line break starts no line of its own.
QStringList LinesOf(const TStrings& strings);
