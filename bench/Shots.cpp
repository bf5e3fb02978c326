// SPDX-License-Identifier: MIT
// Screenshots of the four windows as they first stand, for checking that a change
// leaves every pixel as it was:
//   bench_shots take DIR BUILD   saves DIR/<program>.png from the programs in BUILD
//   bench_shots compare A B      says, per program, whether the two shots are equal
#include "Eventually.h"
#include "XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <stdexcept>

namespace {

// Starts each program in turn on one X server, waits until its window stands still and saves the
// client area as a PNG, or loads two such sets and counts the pixels that differ. Take runs Shoot
// for each name here, while Compare only reads files and starts no program. A name serves as the
// directory and the executable under BUILD and as the stem of the PNG, so shots taken under one
// list of names can only be compared under the same names.
const QStringList kPrograms { "stickgame", "tipcard", "shapecycle", "clickswap" };

// The client area once the window has painted and then stayed the same for half a second.
QImage Shoot(XServer& x, const QString& path)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.DisplayName());
    // An inherited platform choice such as offscreen would keep the window from ever appearing on
    // this X server.
    env.remove("QT_QPA_PLATFORM");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(path, QStringList {});
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
    XWindow window = 0;
    // The condition stores the window as it polls, so once it holds, window is the one found; zero
    // means none yet.
    if (!Eventually([&] { return (window = x.WindowOf(process.processId())) != 0; }, 10000))
        throw std::runtime_error("no window from " + path.toStdString());
    const QRect client = x.Geometry(window);
    QImage shot = x.Grab(client);
    QElapsedTimer still;
    still.start();
    // Each change restarts the half second: a window that last changes 400 ms in is watched until
    // at least 900 ms, and the shot is that last state.
    while (still.elapsed() < 500) {
        QThread::msleep(50);
        const QImage now = x.Grab(client);
        if (now != shot) {
            shot = now;
            still.restart();
        }
    }
    x.Close(window);
    if (!process.waitForFinished(5000))
        process.kill();
    return shot;
}

int Take(const QString& dir, const QString& build)
{
    if (!QDir().mkpath(dir))
        throw std::runtime_error("cannot make " + dir.toStdString());
    XServer x;
    for (const QString& program : kPrograms) {
        const QString file = QString("%1/%2.png").arg(dir, program);
        if (!Shoot(x, QString("%1/%2/%2").arg(build, program)).save(file))
            throw std::runtime_error("cannot write " + file.toStdString());
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}

int Compare(const QString& a, const QString& b)
{
    int status = 0;
    for (const QString& program : kPrograms) {
        const QImage one(QString("%1/%2.png").arg(a, program));
        const QImage two(QString("%1/%2.png").arg(b, program));
        qsizetype differing = 0;
        if (one.size() == two.size()) {
            for (int y = 0; y < one.height(); ++y) {
                for (int x = 0; x < one.width(); ++x)
                    differing += one.pixel(x, y) != two.pixel(x, y);
            }
        }
        // Two missing files load as null images of equal size with nothing to count, so the null
        // test is what keeps them from passing as equal.
        const bool same = !one.isNull() && one.size() == two.size() && differing == 0;
        const QString verdict = one.isNull() || two.isNull() ? "a shot is missing"
            : same                                           ? "every pixel equal"
                                                             : QString("%1 pixels differ").arg(differing);
        std::printf("%s: %dx%d and %dx%d, %s\n", qPrintable(program), one.width(), one.height(), two.width(),
            two.height(), qPrintable(verdict));
        // One mismatch settles the exit status at 1, but the remaining programs are still compared
        // and reported.
        status |= same ? 0 : 1;
    }
    return status;
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 4 && args[1] == "take")
        return Take(args[2], args[3]);
    if (args.size() == 4 && args[1] == "compare")
        return Compare(args[2], args[3]);
    std::fprintf(stderr, "usage: bench_shots take DIR BUILD | bench_shots compare DIR DIR\n");
    // Distinct from the 1 that Compare returns for unequal shots, so a script can tell wrong usage
    // from a difference.
    return 2;
}
