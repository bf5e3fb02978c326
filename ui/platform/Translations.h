// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Qt's own texts that the user sees (the text boxes' context menu, key names) in German,
// like the rest of the programs, whatever the desktop's language. Without the
// translations installed they stay in English.
void InstallGermanTranslations(QCoreApplication& application);
