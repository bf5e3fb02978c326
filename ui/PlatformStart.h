// SPDX-License-Identifier: MIT
#pragma once

#include "Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Watches Qt connecting to the display, from construction to Succeeded(). What Qt
// and the libraries under it say meanwhile is held back. If no platform can start,
// the program ends with status 2 and one line: the displays it tried, or, for a
// platform the user chose in QT_QPA_PLATFORM, that platform and why it failed. If one
// starts, Qt's warnings (and what was said about platforms given up on) stay hidden
// unless the user asked for Qt's diagnostics (QT_LOGGING_RULES, QT_DEBUG_PLUGINS);
// that holds for the rest of the run too.
class PlatformStart {
public:
    PlatformStart(QString programName, Desktop desktop, QByteArray platforms);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Qt is connected: shows what of the held output a user should see.
    void Succeeded();

    // Why the start failed, in one line without the program's name. `qtSaid` holds
    // Qt's messages as "category: message", `fatal` Qt's last word, `output` what the
    // libraries wrote to the error output themselves.
    QString FailureLine(const QStringList& qtSaid, const QString& fatal, const QString& output) const;

private:
    QString programName_;
    Desktop desktop_;
    QByteArray platforms_;
};
