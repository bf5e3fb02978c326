// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QString;

// Qt's own texts that the user sees (the text boxes' context menu, key names) in the
// program's language, whatever the desktop's: Qt's translation for that language
// alone, none for English, in which Qt writes them. Where the translation is not
// installed they stay in English.
void InstallTranslations(QCoreApplication& application, const QString& language);
