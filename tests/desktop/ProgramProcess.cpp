// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include "Eventually.h"

#include <stdexcept>

// Carries one program from launch to exit on a single QProcess, blocking in its waits; the
// environment is set before start() because a launched process no longer takes it.
void ProgramProcess::Start(const QString& path, const QProcessEnvironment& environment)
{
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(path, QStringList {});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
}

ProgramProcess::~ProgramProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        // The wait lets the killed process be reaped, for two seconds at most, before QProcess is
        // destroyed.
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QString ProgramProcess::Ending() const
{
    if (process_.state() != QProcess::NotRunning)
        return "is running";
    // On Unix, exitCode() holds the signal's number after a crash.
    if (process_.exitStatus() == QProcess::CrashExit)
        return QString("crashed (signal %1)").arg(process_.exitCode());
    return QString("exited with status %1").arg(process_.exitCode());
}

int ProgramProcess::ExitStatus()
{
    if (!process_.waitForFinished(kPatienceMs))
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
}
