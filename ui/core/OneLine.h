// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Text from outside (the environment, the program's name, a layout, a library's words)
// made fit for a one-line message: a line break and a tab escaped as "\n" and "\t",
// other control characters as "\x1b", line and paragraph separators as "\u2028"; more
// than `limit` characters are cut, marked with "…".
QString OneLine(const QString& text, qsizetype limit = 200);
