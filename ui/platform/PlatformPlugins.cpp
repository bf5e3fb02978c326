// SPDX-License-Identifier: MIT
#include "ui/platform/PlatformPlugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>

namespace {

// Kept without the version that ends Qt's full identifier, since Names compares it as a prefix.
const char* const kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

// Missing or mistyped JSON entries read as empty values, so a file that is no Qt plugin, whose
// description is empty, gives false rather than an error.
bool Names(const QJsonObject& description, const QString& name)
{
    if (!description.value("IID").toString().startsWith(kPlatformInterface))
        return false;
    const QJsonArray keys = description.value("MetaData").toObject().value("Keys").toArray();
    // Qt matches a platform's name regardless of case.
    return std::any_of(keys.begin(), keys.end(),
        [&](const QJsonValue& key) { return key.toString().compare(name, Qt::CaseInsensitive) == 0; });
}

}

bool PlatformInstalled(const QString& name)
{
    const QList<QStaticPlugin> builtIn = QPluginLoader::staticPlugins();
    // Plugins linked into the program have no file, so the folder search below would miss them.
    if (std::any_of(builtIn.begin(), builtIn.end(), [&](const QStaticPlugin& plugin) { return Names(plugin.metaData(), name); }))
        return true;
    // Where Qt looks: QT_QPA_PLATFORM_PLUGIN_PATH first, then "platforms" in each of its
    // plugin folders (qt.conf's, QT_PLUGIN_PATH's, the program's own).
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& plugins : QCoreApplication::libraryPaths())
        folders << plugins + "/platforms";
    for (const QString& folder : folders) {
        const QDir plugins(folder);
        // A folder that does not exist lists no files, so the search goes on to the next one.
        for (const QString& file : plugins.entryList(QDir::Files)) {
            // isLibrary judges by the file name alone and spares other files the opening; metaData
            // reads the description without running the plugin's code.
            if (QLibrary::isLibrary(file) && Names(QPluginLoader(plugins.filePath(file)).metaData(), name))
                return true;
        }
    }
    return false;
}
