// SPDX-License-Identifier: MIT
#pragma once

#include "Eventually.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>

// A server the suite starts beside the programs (Xvfb, a window manager, a bus). Its
// error output goes to a file of its own, so that when it dies or cannot start, the
// suite can say in one line which one, with its exit status and its last words.
class HelperProcess {
public:
    explicit HelperProcess(QString name);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts it and waits until `ready` holds; throws with its verdict when it
    // cannot start, dies first or is not ready in time.
    void Start(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
        const std::function<bool()>& ready = {}, int timeoutMs = kPatienceMs);
    void Stop();

    bool Running();
    QProcess& Process() { return process_; }
    // One line: "twm exited with status 1: twm: unable to open fontset".
    QString Verdict();

    // Throws with the verdict of the first helper of the suite that is no longer running.
    static void CheckAll();

private:
    QString LastErrorLine() const;

    QString name_;
    QProcess process_;
    QTemporaryFile errors_;
    bool stopping_ { false };
};
