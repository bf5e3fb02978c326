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
// that holds for the rest of the run too. Once running, a broken connection to the
// display ends the program with one line naming that display, and status 2.
class PlatformStart {
public:
    PlatformStart(QString programName, DisplayEnvironment environment, QByteArray platforms);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Qt is connected: shows what of the held output a user should see. The failure
    // line where the platform has no screen to show a window on, else empty.
    [[nodiscard]] QString Succeeded();

    // Why the start failed, in one line. `qtSaid` holds Qt's messages as "category:
    // message", `fatal` Qt's last word, `output` what the libraries wrote to the error
    // output themselves; `loaded` tells that a platform loaded and then gave up.
    QString FailureLine(const QStringList& qtSaid, const QString& fatal, const QString& output, bool loaded) const;

private:
    // No display of the environment's could be opened: why, as far as can be told.
    QString NoDisplayLine(const QString& output) const;
    // Where the Wayland display's socket would be.
    QString WaylandSocket() const;

    QString programName_;
    DisplayEnvironment environment_;
    QByteArray platforms_;
};
