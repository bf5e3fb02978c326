// SPDX-License-Identifier: MIT
#include "ui/platform/PlatformStart.h"

#include "ui/core/OneLine.h"
#include "ui/platform/DisplayConnection.h"
#include "ui/platform/ErrorCapture.h"
#include "ui/platform/PlatformPlugins.h"
#include "ui/platform/ProgramEnd.h"
#include "ui/platform/StartFailure.h"
#include "ui/platform/XLossGuard.h"

#include <QGuiApplication>

#include <cstdlib>
#include <utility>

namespace {

bool QtDiagnosticsWanted()
{
    return qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
}

bool ShownToUsers(QtMsgType type)
{
    return type == QtCriticalMsg || type == QtFatalMsg || QtDiagnosticsWanted();
}

}

PlatformStart::PlatformStart(QString programName, DisplayEnvironment environment, QByteArray platforms)
    : programName_(std::move(programName))
    , environment_(std::move(environment))
    , platforms_(std::move(platforms))
    , connection_(std::make_unique<DisplayConnection>())
{
    const std::lock_guard lock(lock_);
    current_ = this;
    // Before the capture: the guard keeps the real error output to say its line on.
    if (MayBeX())
        xLossGuard_ = std::make_unique<XLossGuard>(DisplayConnection::XSocketPathOf(environment_.x),
            (LostLine("xcb") + '\n').toLocal8Bit());
    capture_ = std::make_unique<ErrorCapture>();
    qInstallMessageHandler(Receive);
    static const bool exitWatched = std::atexit(ExitWhileStarting) == 0;
    Q_UNUSED(exitWatched);
}

PlatformStart::~PlatformStart()
{
    const std::lock_guard lock(lock_);
    if (starting_) {
        // Left without a connection (an exception): nothing said is lost.
        PassOn(capture_->End());
    }
    xLossGuard_.reset();
    qInstallMessageHandler(nullptr);
    current_ = nullptr;
}

void PlatformStart::Connected()
{
    const std::lock_guard lock(lock_);
    const QByteArray output = capture_->End();
    starting_ = false;
    xLossGuard_.reset();
    // A platform can start without a screen to show a window on (linuxfb without a
    // frame buffer), or Qt's Wayland platform on a socket that no compositor answers
    // (whether the other end has hung up by then or not); Qt would abort, or crash, at
    // the first window.
    if (QGuiApplication::screens().isEmpty() || DisplayConnection::WaylandWithoutCompositor())
        EndProgram(FailureLine(QtSaid(), {}, output, true), 2);
    const QList<HeldMessage> said = std::exchange(held_, {});
    connection_->Remember();
    connection_->WatchForTheFirstWindow();

    // The platforms in the order Qt tried them, ours or the user's.
    const QByteArray tried = platforms_.isEmpty() ? environment_.platform : platforms_;
    // Where a platform tried first could not start and a later one did, what was said
    // meanwhile (some of it without a category) is about the failed attempt: no news.
    const bool fellBack = tried.split(';').indexOf(QGuiApplication::platformName().toLatin1()) > 0;
    if (fellBack && !QtDiagnosticsWanted())
        return;
    PassOn(output);
    for (const HeldMessage& message : said) {
        if (ShownToUsers(message.type))
            PassOn((message.text + '\n').toLocal8Bit());
    }
}

void PlatformStart::QtEnds()
{
    const std::lock_guard lock(lock_);
    connection_->Forget();
}

void PlatformStart::ExitWhileStarting()
{
    PlatformStart* start = current_;
    if (!start)
        return;
    const std::lock_guard lock(start->lock_);
    if (!start->starting_)
        return;
    start->NoteAnEndedXConnection();
    if (start->xEnded_) {
        start->capture_->End();
        EndProgram(start->LostLine("xcb"), 2);
    }
    // Whatever else ends it, what was said is not lost.
    PassOn(start->capture_->End());
}

bool PlatformStart::MayBeX() const
{
    return !environment_.x.isEmpty() && (environment_.platform.isEmpty() || environment_.platform.startsWith("xcb"));
}

void PlatformStart::NoteAnEndedXConnection()
{
    if (!xEnded_ && MayBeX())
        xEnded_ = DisplayConnection::XServerEndedAConnection(environment_.x);
}

QString PlatformStart::LostLine(const QString& platform) const
{
    return programName_ + ": lost the connection to " + environment_.Describe(platform);
}

void PlatformStart::Receive(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    PlatformStart* start = current_;
    if (!start)
        return;
    // Another thread that receives a message waits here while one ends the program.
    const std::lock_guard lock(start->lock_);
    if (start->starting_)
        start->Hold(type, context, text);
    else
        start->Show(type, context, text);
}

void PlatformStart::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool loaded = !QGuiApplication::platformName().isEmpty();
    if (type != QtFatalMsg) {
        held_.append({ type, context.category, text });
        // A platform that connected and lost the connection at once (the socket is no
        // compositor's, the server hung up) would have Qt end the program without a word.
        if (type == QtWarningMsg && loaded) {
            connection_->Remember();
            const bool broken = connection_->Broken();
            if (broken || QtSaysTheWaylandConnectionBroke(text)) {
                const QByteArray output = capture_->End();
                // An X connection works from the moment Qt has it: it was lost, as later.
                EndProgram(broken && connection_->Proved() ? LostLine(QGuiApplication::platformName())
                                                            : FailureLine(QtSaid(), {}, output, true),
                    2);
            }
        } else if (type == QtWarningMsg) {
            // Qt's X platform gives up, or crashes, where the server ends the connection
            // while it is being made; the socket is still open now.
            NoteAnEndedXConnection();
        }
        return;
    }
    // No platform could start, or the one that loaded gave up: Qt would abort now.
    const QByteArray output = capture_->End();
    NoteAnEndedXConnection();
    if (xEnded_)
        EndProgram(LostLine("xcb"), 2);
    EndProgram(FailureLine(QtSaid(), text, output, loaded), 2);
}

void PlatformStart::Show(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt warns before it ends the program over a broken connection.
    if (type != QtDebugMsg && type != QtInfoMsg && connection_->Broken()) {
        if (connection_->Proved())
            EndProgram(LostLine(QGuiApplication::platformName()), 2);
        EndProgram(FailureLine({ "default: the connection broke before a window showed" }, {}, {}, false), 2);
    }
    // Qt would abort, leaving a core dump for a user to find; one line instead.
    if (type == QtFatalMsg)
        EndProgram(programName_ + ": " + OneLine(text), 1);
    if (ShownToUsers(type))
        PassOn((qFormatLogMessage(type, context, text) + '\n').toLocal8Bit());
}

QString PlatformStart::FailureLine(const QStringList& qtSaid, const QString& fatal, const QByteArray& output, bool platformLoaded) const
{
    const bool askX = environment_.platform.isEmpty() && !environment_.x.isEmpty();
    StartFacts facts { programName_, environment_, qgetenv("XDG_RUNTIME_DIR"), platformLoaded,
        askX && DisplayConnection::XServerListens(environment_.x), qtSaid, fatal, QString::fromLocal8Bit(output) };
    // The Wayland platform, where it was tried: whether it is there, and whether the
    // socket lets the program in.
    const QString wayland = environment_.platform.isEmpty()
        ? (environment_.wayland.isEmpty() ? QString() : QString("wayland"))
        : QString::fromLocal8Bit(environment_.platform).section(';', 0, 0).section(':', 0, 0);
    if (wayland.startsWith("wayland") && !platformLoaded) {
        facts.waylandPlatformMissing = !PlatformInstalled(wayland);
        const QByteArray socket = environment_.WaylandSocket(facts.runtimeDir);
        if (!facts.waylandPlatformMissing && !socket.isEmpty() && !qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
            facts.waylandSocketRefusal = DisplayConnection::SocketRefusal(socket);
    }
    return StartFailureLine(facts);
}

QStringList PlatformStart::QtSaid() const
{
    QStringList said;
    for (const HeldMessage& message : held_)
        said << QString::fromLatin1(message.category) + ": " + message.text;
    return said;
}
