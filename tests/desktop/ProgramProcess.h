// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryFile>

// Whether the process still runs. Without an event loop, QProcess notices an exit only
// when it is asked to wait for one.
inline bool StillRunning(QProcess& process)
{
    if (process.state() == QProcess::Running)
        process.waitForFinished(0);
    return process.state() == QProcess::Running;
}

// The process of one of the built programs, started with no arguments as a user would;
// killed if it still runs at the end. Its error output goes to a file of its own, so that
// a failure can quote it beside how the program ended, and is passed on to the suite's
// at the end under the program's name, inside the test that ran it.
class ProgramProcess {
public:
    ProgramProcess() = default;
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Throws when the program cannot start.
    void Start(const QString& path, const QProcessEnvironment& environment);

    qint64 Pid() const { return process_.processId(); }
    // Whether it is still running; notes its end if it has just come.
    bool Running() { return StillRunning(process_); }
    // How it ended, once it has: "crashed (signal 6, Aborted)", "exited with status 1";
    // then the last lines of its error output, if it wrote any.
    QString Ending() const;
    // Waits up to kPatienceMs for it to end after a close: its exit status, -1 when it
    // has not ended by then, -2 when it crashed.
    int ExitStatus();

private:
    QString ErrorOutput() const;

    QString name_;
    qint64 pid_ { 0 };
    QProcess process_;
    QTemporaryFile errors_;
};
