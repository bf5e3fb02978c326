// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The language the program gives, which the library's own texts follow: Qt's texts in
// its widgets and the words a screen reader hears. desktopui_add_program embeds it, as
// its LANGUAGE argument gives it (a primary language tag such as "de"), beside the
// window class; "en" for a program that gives none.
QString ProgramLanguage();
