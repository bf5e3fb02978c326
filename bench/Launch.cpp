// SPDX-License-Identifier: MIT
#include "Launch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

#include <signal.h>

double CpuMs(qint64 pid)
{
    double ns = 0;
    for (const QString& task : QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(QString("/proc/%1/task/%2/schedstat").arg(pid).arg(task));
        if (file.open(QIODevice::ReadOnly))
            ns += file.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

double PeakMiB(qint64 pid)
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

namespace {

QColor PixelAt(XServer& x, QPoint screen)
{
    return x.Grab(QRect(screen, QSize(1, 1))).pixelColor(0, 0);
}

}

QProcessEnvironment OnTheServer(const XServer& x)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.DisplayName());
    env.remove("QT_QPA_PLATFORM");
    return env;
}

std::pair<XWindow, QRect> WaitForFirstFrame(XServer& x, qint64 pid, const QString& path, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    XWindow window = 0;
    QRect client;
    for (;;) {
        if (!window && (window = x.WindowOf(pid)))
            client = x.Geometry(window);
        if (window && PixelAt(x, client.topLeft() + QPoint(1, 1)) != QColor(Qt::black))
            return { window, client };
        if (clock.elapsed() > timeoutMs)
            throw std::runtime_error("no first frame from " + path.toStdString());
        // Gently: each look costs the X server, which draws the frame being waited for.
        QThread::usleep(1000);
    }
}

void WaitUntilIdle(qint64 pid)
{
    for (int quiet = 0; quiet < 2;) {
        const double before = CpuMs(pid);
        QThread::msleep(250);
        quiet = CpuMs(pid) - before < 1 ? quiet + 1 : 0;
    }
}

// The program is ended by a signal it does not handle, so nothing of its own runs
// after the count.
double Instructions(XServer& x, const QString& path, const QProcessEnvironment& environment)
{
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    // A file for each process: the programs fork (the library's exit watch, Qt itself),
    // and a forked child, counted on from the fork, would otherwise write the same file.
    process.start("valgrind", { "--tool=callgrind", "--callgrind-out-file=" + dir.filePath("callgrind.out.%p"), path });
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start valgrind");
    const qint64 pid = process.processId();
    const QString out = dir.filePath(QString("callgrind.out.%1").arg(pid));
    WaitForFirstFrame(x, pid, path, 300000);
    WaitUntilIdle(pid);
    ::kill(pid_t(pid), SIGTERM);
    process.waitForFinished(60000);
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no callgrind count for " + path.toStdString());
    const QRegularExpressionMatch summary
        = QRegularExpression("^summary: (\\d+)$", QRegularExpression::MultilineOption).match(file.readAll());
    if (!summary.hasMatch())
        throw std::runtime_error("no callgrind summary for " + path.toStdString());
    return summary.captured(1).toDouble();
}
