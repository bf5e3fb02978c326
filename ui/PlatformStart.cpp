// SPDX-License-Identifier: MIT
#include "PlatformStart.h"

#include "DisplayConnection.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's threads can send messages at the same moment (on Wayland, the event thread and
// the main thread): the handlers and the start keep what they share under this lock.
// Recursive, since what a handler calls may have Qt send another message.
std::recursive_mutex messagesLock;
const PlatformStart* watching = nullptr;
QList<HeldMessage> held;
// Once running: the program's name for its lines, and what it says when the display
// goes away, after a window showed on it or before.
struct Running {
    QString program;
    QString displayLost;
    QString displayNeverOpened;
};
Running running;
// The error output while Qt connects: a temporary file in its place, the real one kept.
std::FILE* captured = nullptr;
int realError = -1;

void BeginCapture()
{
    std::fflush(stderr);
    captured = std::tmpfile();
    realError = captured ? dup(STDERR_FILENO) : -1;
    if (realError < 0 || dup2(fileno(captured), STDERR_FILENO) < 0) {
        if (realError >= 0)
            close(realError);
        if (captured)
            std::fclose(captured);
        captured = nullptr;
        realError = -1;
    }
}

// Puts the error output back; what was written meanwhile.
QByteArray EndCapture()
{
    if (!captured)
        return {};
    std::fflush(stderr);
    dup2(realError, STDERR_FILENO);
    close(realError);
    QByteArray output;
    std::rewind(captured);
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, captured)) > 0;)
        output.append(buffer, qsizetype(read));
    std::fclose(captured);
    captured = nullptr;
    realError = -1;
    return output;
}

bool QtDiagnosticsWanted()
{
    return qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
}

bool ShownToUsers(QtMsgType type)
{
    return type == QtCriticalMsg || type == QtFatalMsg || QtDiagnosticsWanted();
}

[[noreturn]] void EndWith(const QString& line, int status)
{
    // Qt's threads can warn at the same moment (on Wayland, the event thread and the
    // main thread): one says the line and ends the program, the others wait for that.
    static std::atomic_flag ending;
    if (ending.test_and_set())
        for (;;)
            pause();
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(status);
}

void ShowQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(messagesLock);
    // Qt warns before it ends the program over a broken connection.
    if (type != QtDebugMsg && type != QtInfoMsg && DisplayConnection::Broken() && !running.program.isEmpty())
        EndWith(DisplayConnection::Proved() ? running.displayLost : running.displayNeverOpened, 2);
    // Qt would abort, leaving a core dump for a user to find; one line instead.
    if (type == QtFatalMsg)
        EndWith(running.program + ": " + OneLine(text), 1);
    if (ShownToUsers(type))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

QStringList QtSaid()
{
    QStringList said;
    for (const HeldMessage& message : std::as_const(held))
        said << QString::fromLatin1(message.category) + ": " + message.text;
    return said;
}

void HoldQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(messagesLock);
    if (type != QtFatalMsg) {
        held.append({ type, context.category, text });
        // A platform that connected and lost the connection at once (the socket is no
        // compositor's, the server hung up) would have Qt end the program without a word.
        if (type == QtWarningMsg && !QGuiApplication::platformName().isEmpty()) {
            DisplayConnection::Remember();
            if (DisplayConnection::Broken())
                EndWith(watching->FailureLine(QtSaid(), {}, QString::fromLocal8Bit(EndCapture()), true), 2);
        }
        return;
    }
    // No platform could start, or the one that loaded gave up: Qt would abort now.
    const bool loaded = !QGuiApplication::platformName().isEmpty();
    const QString output = QString::fromLocal8Bit(EndCapture());
    EndWith(watching->FailureLine(QtSaid(), text, output, loaded), 2);
}

const char* const kWhatToDo = "start it from a desktop session or under xvfb-run";

// The last line of text that says something, in one line of reasonable length.
QString LastLine(const QString& text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QString line = lines.isEmpty() ? QString() : lines.last().trimmed();
    if (line.startsWith("error: "))
        line.remove(0, qstrlen("error: "));
    if (line.endsWith('.'))
        line.chop(1);
    return line.size() > 200 ? line.left(200) + "…" : line;
}

}

PlatformStart::PlatformStart(QString programName, DisplayEnvironment environment, QByteArray platforms)
    : programName_(std::move(programName))
    , environment_(std::move(environment))
    , platforms_(std::move(platforms))
{
    const std::lock_guard lock(messagesLock);
    watching = this;
    held.clear();
    BeginCapture();
    qInstallMessageHandler(HoldQtMessage);
}

PlatformStart::~PlatformStart()
{
    const std::lock_guard lock(messagesLock);
    if (watching == this) {
        // Left without a connection (an exception): nothing said is lost.
        const QByteArray output = EndCapture();
        std::fwrite(output.constData(), 1, size_t(output.size()), stderr);
        qInstallMessageHandler(ShowQtMessage);
        watching = nullptr;
    }
}

QString PlatformStart::Succeeded()
{
    const std::lock_guard lock(messagesLock);
    const QByteArray output = EndCapture();
    const QStringList qtSaid = QtSaid();
    const QList<HeldMessage> said = std::exchange(held, {});
    qInstallMessageHandler(ShowQtMessage);
    watching = nullptr;
    // A platform can start without a screen to show a window on (linuxfb without a
    // frame buffer); Qt would abort at the first window.
    if (QGuiApplication::screens().isEmpty())
        return FailureLine(qtSaid, {}, QString::fromLocal8Bit(output), true);
    DisplayConnection::Remember();
    running = { programName_,
        programName_ + ": lost the connection to " + environment_.Describe(QGuiApplication::platformName()),
        FailureLine({ "default: the connection broke before a window showed" }, {}, {}, false) };

    // The platforms in the order Qt tried them, ours or the user's.
    const QByteArray tried = platforms_.isEmpty() ? environment_.platform : platforms_;
    // Where a platform tried first could not start and a later one did, what was said
    // meanwhile (some of it without a category) is about the failed attempt: no news.
    const bool fellBack = tried.split(';').indexOf(QGuiApplication::platformName().toLatin1()) > 0;
    if (fellBack && !QtDiagnosticsWanted())
        return {};
    std::fwrite(output.constData(), 1, size_t(output.size()), stderr);
    for (const HeldMessage& message : said) {
        if (ShownToUsers(message.type))
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    return {};
}

QString PlatformStart::FailureLine(const QStringList& qtSaid, const QString& fatal, const QString& output, bool loaded) const
{
    if (environment_.platform.isEmpty())
        return programName_ + ": " + NoDisplayLine(output);

    QString reason;
    const qsizetype missing = qtSaid.filter("Could not find the Qt platform plugin").size();
    if (loaded && !fatal.isEmpty()) {
        // The platform itself gave up; its last word says why.
        reason = LastLine(fatal);
    } else if (missing > 0 && missing == qtSaid.filter("Qt platform plugin").size()) {
        // Qt's last word lists the platforms there are.
        QStringList there = LastLine(fatal.section("Available platform plugins are:", 1)).split(", ", Qt::SkipEmptyParts);
        there.sort();
        const QString listed = there.join(", ");
        reason = listed.isEmpty() ? "there is no such platform" : "there is no such platform (there are " + listed + ")";
    }
    if (reason.isEmpty())
        reason = LastLine(output);
    if (reason.isEmpty()) {
        // All that was said, since which line names the cause differs between platforms.
        QStringList lines;
        for (const QString& said : qtSaid) {
            if (!said.startsWith("qt.qpa.plugin:"))
                lines << LastLine(said.section(": ", 1));
        }
        lines.removeDuplicates();
        reason = lines.join("; ");
    }
    if (reason.startsWith("Failed to create wl_display"))
        reason = "no Wayland compositor answers at '" + WaylandSocket() + "'";
    if (reason.isEmpty())
        reason = loaded ? "it found no screen" : "Qt gave no reason";

    QString instead = kWhatToDo;
    if (!environment_.x.isEmpty() && !environment_.platform.startsWith("xcb"))
        instead = QString("unset QT_QPA_PLATFORM to use the X display '%1'").arg(Echoed(environment_.x));
    else if (!environment_.wayland.isEmpty() && !environment_.platform.startsWith("wayland"))
        instead = QString("unset QT_QPA_PLATFORM to use the Wayland display '%1'").arg(Echoed(environment_.wayland));
    return QString("%1: the Qt platform '%2' that QT_QPA_PLATFORM names could not start: %3; %4")
        .arg(programName_, Echoed(environment_.platform), OneLine(reason), instead);
}

QString PlatformStart::NoDisplayLine(const QString& output) const
{
    // An X server that is there but refuses the program has said why; libxcb wrote it.
    if (!environment_.x.isEmpty() && DisplayConnection::XServerListens(environment_.x)) {
        const QString said = output.section('\n', 0, 0).trimmed();
        return QString("the X server of the display '%1' refused the connection%2; "
                       "the X authority cookie may be missing or stale (XAUTHORITY, or after sudo or su)")
            .arg(Echoed(environment_.x), said.isEmpty() ? QString() : " (" + OneLine(said) + ")");
    }
    // A relative Wayland display name is looked for in the runtime folder.
    if (!environment_.wayland.isEmpty() && !environment_.wayland.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QString("cannot open %1: XDG_RUNTIME_DIR, the folder it is looked for in, is not set")
            .arg(environment_.Describe());
    return QString("cannot open %1; %2").arg(environment_.Describe(), kWhatToDo);
}

QString PlatformStart::WaylandSocket() const
{
    const QString display = environment_.wayland.isEmpty() ? "wayland-0" : Echoed(environment_.wayland);
    return display.startsWith('/') ? display : Echoed(qgetenv("XDG_RUNTIME_DIR")) + '/' + display;
}
