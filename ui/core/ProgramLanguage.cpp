// SPDX-License-Identifier: MIT
#include "ui/core/ProgramLanguage.h"

#include <QFile>

QString ProgramLanguage()
{
    // Embedded once for the whole program: it does not change while the program runs.
    static const QString language = [] {
        QFile given(":/desktopui/language");
        const QString code = given.open(QIODevice::ReadOnly) ? QString::fromLatin1(given.readAll()).trimmed() : QString();
        return code.isEmpty() ? QStringLiteral("en") : code;
    }();
    return language;
}
