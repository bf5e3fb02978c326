// SPDX-License-Identifier: MIT
#pragma once

#include "ui/platform/Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the start-up knows when the environment names no display, or when Qt gives the
// program none to show its window on.
struct StartFacts {
    QString program;                  // as the line names it, escaped
    DisplayEnvironment environment;
    QByteArray runtimeDir;            // XDG_RUNTIME_DIR, where Wayland's sockets are
    bool platformLoaded { false };    // a platform loaded, then gave up or found no screen
    bool xServerListens { false };    // something listens on the X display's socket
    QStringList qtSaid;               // Qt's messages meanwhile, as "category: message"
    QString fatal;                    // Qt's last word, where it would abort
    QString output;                   // what the libraries wrote to the error output
    int waylandSocketRefusal { 0 };   // the errno of a connection to the Wayland socket, if one was tried
    bool waylandPlatformMissing { false };  // Qt's Wayland platform is not installed
};

// Whether Qt's message says that its connection to the Wayland compositor broke. Qt
// says so, and ends the program, also while it connects, when it hands out no
// connection to ask yet.
bool QtSaysTheWaylandConnectionBroke(const QString& message);

// The one line that says why, as far as the facts tell, and what to do.
QString StartFailureLine(const StartFacts& facts);
