// SPDX-License-Identifier: MIT
#include "HelperProcess.h"

#include "Eventually.h"
#include "ProgramProcess.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Runs a server process, waits until it is ready and sums up its end in one line. Each helper
// enters itself in a shared list when constructed and leaves it when destroyed; CheckAll walks
// that list and throws for a helper that ended without Stop.
std::vector<HelperProcess*>& Helpers()
{
    static std::vector<HelperProcess*> helpers;
    return helpers;
}

}

HelperProcess::HelperProcess(QString name)
    : name_(std::move(name))
{
    Helpers().push_back(this);
}

HelperProcess::~HelperProcess()
{
    Stop();
    std::erase(Helpers(), this);
}

void HelperProcess::Start(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment, const std::function<bool()>& ready, int timeoutMs)
{
    // A QTemporaryFile has no file name until it is opened, and the process needs that name below.
    if (!errors_.open())
        throw std::runtime_error("cannot make a file for the error output of " + name_.toStdString());
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(errors_.fileName());
    process_.start(program, arguments);
    if (!process_.waitForStarted())
        throw std::runtime_error((name_ + " could not start: " + process_.errorString()).toStdString());
    // A death also ends the wait, so the check after it reports the verdict at once instead of a
    // timeout.
    if (ready && !Eventually([&] { return ready() || !Running(); }, timeoutMs))
        throw std::runtime_error((name_ + " did not get ready in " + QString::number(timeoutMs) + " ms").toStdString());
    if (!Running())
        throw std::runtime_error(Verdict().toStdString());
}

void HelperProcess::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Set before the process is told to end, so that CheckAll passes over it.
    stopping_ = true;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
}

bool HelperProcess::Running()
{
    return StillRunning(process_);
}

QString HelperProcess::LastErrorLine() const
{
    QFile file(errors_.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Searched from the end, past blank pieces: "a\nb\n" splits into "a", "b" and "", and gives
    // "b".
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->trimmed().isEmpty())
            return QString::fromLocal8Bit(line->trimmed());
    }
    return "(no error output)";
}

QString HelperProcess::Verdict()
{
    if (Running())
        return name_ + " is running";
    QString how = process_.exitStatus() == QProcess::CrashExit
        ? "was killed by signal " + QString::number(process_.exitCode())
        : "exited with status " + QString::number(process_.exitCode());
    // A process that never started has no exit of its own to tell, so this replaces the text
    // above.
    if (process_.error() == QProcess::FailedToStart)
        how = "could not start (" + process_.errorString() + ")";
    return name_ + ' ' + how + ": " + LastErrorLine();
}

void HelperProcess::CheckAll()
{
    for (HelperProcess* helper : Helpers()) {
        if (!helper->stopping_ && !helper->Running())
            throw std::runtime_error(helper->Verdict().toStdString());
    }
}
