// SPDX-License-Identifier: MIT
#pragma once

#include "ui/platform/Platform.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <mutex>

class DisplayConnection;
class ErrorCapture;
class XLossGuard;

// The program's start on a display, and Qt's messages for the whole run; the
// application owns one. While Qt connects, what Qt and the libraries under it say is
// held back. If no platform can start, the program ends with status 2 and one line:
// the displays it tried, or, for a platform the user chose in QT_QPA_PLATFORM, that
// platform and why it failed. If one starts, Qt's warnings (and what was said about
// platforms given up on) stay hidden unless the user asked for Qt's diagnostics
// (QT_LOGGING_RULES, QT_DEBUG_PLUGINS); that holds for the rest of the run too. Once
// running, a broken connection to the display ends the program with one line naming
// that display, and status 2; so does an X server that ends the connection it has
// accepted while Qt is still making its platform.
class PlatformStart {
public:
    // Begins to hold what is said; Qt's application is made next.
    PlatformStart(QString programName, DisplayEnvironment environment, QByteArray platforms);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Qt is connected: shows what of the held output a user should see. Where the
    // platform has no screen to show a window on, ends the program with the line that
    // says so, and status 2.
    void Connected();

    // Qt's application is about to go, and its connection to the display with it.
    void QtEnds();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    // Qt, or Xlib under it, ends the program with exit() while Qt connects: where the X
    // server ended the connection, Xlib does so without a word a user would see.
    static void ExitWhileStarting();
    // Whether Qt may connect to an X display: one is named, and the platform is Qt's
    // choice or X.
    bool MayBeX() const;
    // Notes, while Qt makes its platform, whether the X server ended Qt's connection.
    void NoteAnEndedXConnection();
    QString LostLine(const QString& platform) const;

    // The one message handler: Qt's handlers are plain functions, so it finds the
    // start-up that receives the message through `current_`.
    static void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void Show(QtMsgType type, const QMessageLogContext& context, const QString& text);

    // The failure line from what is known now.
    QString FailureLine(const QStringList& qtSaid, const QString& fatal, const QByteArray& output, bool platformLoaded) const;
    QStringList QtSaid() const;

    static inline PlatformStart* current_ = nullptr;

    QString programName_;
    DisplayEnvironment environment_;
    QByteArray platforms_;
    // Qt's threads can send messages at the same moment (on Wayland, the event thread
    // and the main thread). Recursive, since what a handler calls may have Qt send
    // another message.
    std::recursive_mutex lock_;
    bool starting_ { true };
    // The X server ended the connection Qt had opened, before Qt handed it out.
    bool xEnded_ { false };
    QList<HeldMessage> held_;
    // The error output while Qt connects.
    std::unique_ptr<XLossGuard> xLossGuard_;
    std::unique_ptr<ErrorCapture> capture_;
    std::unique_ptr<DisplayConnection> connection_;
};
