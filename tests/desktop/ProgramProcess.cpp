// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include "Eventually.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// Enough of the error output to hold an assertion and the warnings before it.
constexpr int kQuotedLines = 12;

}

void ProgramProcess::Start(const QString& path, const QProcessEnvironment& environment)
{
    name_ = QFileInfo(path).fileName();
    // A QTemporaryFile has no name until it is opened, and the redirection below needs one.
    if (!errors_.open())
        throw std::runtime_error("cannot make a file for the error output of " + path.toStdString());
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(errors_.fileName());
    process_.start(path, QStringList {});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
    // Kept because QProcess reports id 0 once the program has ended, when the destructor still
    // prints it.
    pid_ = process_.processId();
}

ProgramProcess::~ProgramProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    // Read only after the kill, so that output written up to the end is included.
    const QString errors = ErrorOutput();
    if (!errors.isEmpty()) {
        std::fprintf(stderr, "%s (pid %lld) wrote on its error output:\n%s\n", qPrintable(name_),
            static_cast<long long>(pid_), qPrintable(errors));
    }
}

QString ProgramProcess::ErrorOutput() const
{
    QFile file(errors_.fileName());
    // Without a successful open in Start there is no file name, which reads as no output.
    if (errors_.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

// Reports the state QProcess last noticed, without waiting: unless Running() or ExitStatus() came
// first, a program already gone can still read as "is running".
QString ProgramProcess::Ending() const
{
    QString ending;
    if (process_.state() != QProcess::NotRunning)
        ending = "is running";
    else if (process_.exitStatus() == QProcess::CrashExit)
        ending = QString("crashed (signal %1, %2)").arg(process_.exitCode()).arg(strsignal(process_.exitCode()));
    else
        ending = QString("exited with status %1").arg(process_.exitCode());
    const QStringList lines = ErrorOutput().split('\n', Qt::SkipEmptyParts);
    // Of 15 lines, mid(3) keeps the last 12; of 5, qMax turns -7 into 0 and all stay.
    if (!lines.isEmpty())
        ending += "; its error output ends:\n" + lines.mid(qMax<qsizetype>(0, lines.size() - kQuotedLines)).join('\n');
    return ending;
}

int ProgramProcess::ExitStatus()
{
    if (!process_.waitForFinished(kPatienceMs))
        return -1;
    // After a crash exitCode() holds the signal number on Unix, so signal 11 would pass for status
    // 11.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
}
