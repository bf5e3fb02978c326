// SPDX-License-Identifier: MIT
#include "ui/platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

// Only what the user sees of Qt's widgets: the text boxes' menu and the names of keys.
// Qt's other texts, such as the reasons in a stored layout's error message, stay as
// they are, so that a message reads in one language.
class WidgetTextTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QByteArrayView shown(context);
        if (shown != "QWidgetTextControl" && shown != "QShortcut")
            return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

}

void InstallTranslations(QCoreApplication& application, const QString& language)
{
    if (language == QLatin1String("en"))
        return;
    auto* translator = new WidgetTextTranslator(&application);
    if (translator->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
