// SPDX-License-Identifier: MIT
#include "PlatformStart.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

const PlatformStart* watching = nullptr;
QList<HeldMessage> held;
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

void ShowQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (ShownToUsers(type))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void HoldQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({ type, context.category, text });
        return;
    }
    // No platform could start: Qt would abort now. One line instead.
    const QByteArray output = EndCapture();
    QStringList qtSaid;
    for (const HeldMessage& message : std::as_const(held))
        qtSaid << QString::fromLatin1(message.category) + ": " + message.text;
    std::fprintf(stderr, "%s\n", qPrintable(watching->FailureLine(qtSaid, text, QString::fromLocal8Bit(output))));
    std::_Exit(2);
}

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

PlatformStart::PlatformStart(QString programName, Desktop desktop, QByteArray platforms)
    : programName_(std::move(programName))
    , desktop_(std::move(desktop))
    , platforms_(std::move(platforms))
{
    watching = this;
    held.clear();
    BeginCapture();
    qInstallMessageHandler(HoldQtMessage);
}

PlatformStart::~PlatformStart()
{
    if (watching == this) {
        // Left without a connection (an exception): nothing said is lost.
        const QByteArray output = EndCapture();
        std::fwrite(output.constData(), 1, size_t(output.size()), stderr);
        qInstallMessageHandler(ShowQtMessage);
        watching = nullptr;
    }
}

void PlatformStart::Succeeded()
{
    const QByteArray output = EndCapture();
    const QList<HeldMessage> said = std::exchange(held, {});
    qInstallMessageHandler(ShowQtMessage);
    watching = nullptr;
    // The platforms in the order Qt tried them, ours or the user's.
    const QByteArray tried = platforms_.isEmpty() ? desktop_.platform : platforms_;
    // Where a platform tried first could not start and a later one did, what was said
    // meanwhile (some of it without a category) is about the failed attempt: no news.
    const bool fellBack = tried.split(';').indexOf(QGuiApplication::platformName().toLatin1()) > 0;
    if (fellBack && !QtDiagnosticsWanted())
        return;
    std::fwrite(output.constData(), 1, size_t(output.size()), stderr);
    for (const HeldMessage& message : said) {
        if (ShownToUsers(message.type))
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
}

QString PlatformStart::FailureLine(const QStringList& qtSaid, const QString& fatal, const QString& output) const
{
    const QString whatToDo = "start it from a desktop session or under xvfb-run";
    if (desktop_.platform.isEmpty())
        return QString("%1: cannot open %2; %3").arg(programName_, desktop_.Describe(), whatToDo);

    const QString chosen = QString::fromLocal8Bit(desktop_.platform);
    QString reason;
    const qsizetype missing = qtSaid.filter("Could not find the Qt platform plugin").size();
    if (missing > 0 && missing == qtSaid.filter("Qt platform plugin").size()) {
        // Qt's last word lists the platforms there are.
        QStringList there = LastLine(fatal.section("Available platform plugins are:", 1)).split(", ", Qt::SkipEmptyParts);
        there.sort();
        const QString listed = there.join(", ");
        reason = listed.isEmpty() ? "there is no such platform" : "there is no such platform (there are " + listed + ")";
    } else if (!LastLine(output).isEmpty()) {
        reason = LastLine(output);
    } else {
        for (const QString& said : qtSaid) {
            if (!said.startsWith("qt.qpa.plugin:"))
                reason = LastLine(said.section(": ", 1));
        }
    }
    if (reason.startsWith("Failed to create wl_display")) {
        const QString display = QString::fromLocal8Bit(desktop_.wayland.isEmpty() ? "wayland-0" : desktop_.wayland);
        reason = "no Wayland compositor answers at '"
            + (display.startsWith('/') ? display : qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + display) + "'";
    }
    if (reason.isEmpty())
        reason = "Qt gave no reason";

    QString instead = whatToDo;
    if (!desktop_.x.isEmpty() && !chosen.startsWith("xcb"))
        instead = QString("unset QT_QPA_PLATFORM to use the X display '%1'").arg(QString::fromLocal8Bit(desktop_.x));
    else if (!desktop_.wayland.isEmpty() && !chosen.startsWith("wayland"))
        instead = QString("unset QT_QPA_PLATFORM to use the Wayland display '%1'").arg(QString::fromLocal8Bit(desktop_.wayland));
    return QString("%1: the Qt platform '%2' that QT_QPA_PLATFORM names could not start: %3; %4")
        .arg(programName_, chosen, reason, instead);
}
