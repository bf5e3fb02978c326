// SPDX-License-Identifier: MIT
// Measures each program next to its plain-Qt floor, in turns on one private Xvfb:
// wall and CPU time from exec to the first painted frame, peak memory, the time
// from a real (XTEST) mouse press to the repainted pixel on the screen, and, under
// callgrind, the instructions from exec until the window stands painted and idles.
#include "Launch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Run {
    double wallMs = 0, cpuMs = 0, peakMiB = 0, pressMs = 0;
};

// Where to press, and the area whose pixels the press repaints.
struct PressTarget {
    QPoint press;  // client coordinates
    QRect watch;
    QPoint setUpPress;  // pressed once before measuring (clickswap's "Erzeuge"); null for none
};

const std::map<QString, PressTarget> kTargets {
    { "stickgame", { { 75, 91 }, { 70, 88, 10, 6 }, {} } },      // stick 1 turns red and back
    { "tipcard", { { 19, 20 }, { 13, 13, 14, 14 }, {} } },       // box 1's tick comes and goes
    { "clickswap", { { 32, 32 }, { 28, 28, 8, 8 }, { 160, 30 } } },  // the figure turns blue, red, ...
};

Run Measure(XServer& x, const QString& path, const QString& kind)
{
    QProcess process;
    process.setProcessEnvironment(OnTheServer(x));
    process.setStandardErrorFile(QProcess::nullDevice());
    Run run;
    QElapsedTimer clock;
    clock.start();
    process.start(path, QStringList {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    const auto [window, client] = WaitForFirstFrame(x, pid, path, 10000);
    run.wallMs = clock.nsecsElapsed() / 1e6;
    run.cpuMs = CpuMs(pid);

    if (kTargets.count(kind)) {
        const PressTarget& target = kTargets.at(kind);
        if (!target.setUpPress.isNull()) {
            x.Click(client.topLeft() + target.setUpPress);
            QThread::msleep(300);
        }
        const QRect watch = target.watch.translated(client.topLeft());
        std::vector<double> presses;
        for (int i = 0; i < 6; ++i) {
            QThread::msleep(450);  // never a double click
            const QImage before = x.Grab(watch);
            QElapsedTimer press;
            press.start();
            x.Click(client.topLeft() + target.press);
            while (x.Grab(watch) == before && press.elapsed() < 2000)
                QThread::usleep(100);
            presses.push_back(press.nsecsElapsed() / 1e6);
        }
        std::sort(presses.begin(), presses.end());
        run.pressMs = presses[presses.size() / 2];
    }
    run.peakMiB = PeakMiB(pid);
    x.Close(window);
    if (!process.waitForFinished(5000))
        process.kill();
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const QString build = argc > 2 ? argv[2] : "build";
    XServer x;
    const QStringList programs { "stickgame", "tipcard", "shapecycle", "clickswap" };
    std::map<QString, std::vector<Run>> runs;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& program : programs) {
            // In turns, so that what the machine does meanwhile falls on both alike.
            runs[program].push_back(Measure(x, QString("%1/%2/%2").arg(build, program), program));
            runs[program + "_floor"].push_back(Measure(x, QString("%1/bench/%2_floor").arg(build, program), program));
        }
    }

    const auto median = [&](const QString& name, double Run::*field) {
        std::vector<double> values;
        for (const Run& run : runs[name])
            values.push_back(run.*field);
        return Median(values);
    };
    std::map<QString, double> instructions;
    for (const QString& program : programs) {
        instructions[program] = Instructions(x, QString("%1/%2/%2").arg(build, program));
        instructions[program + "_floor"] = Instructions(x, QString("%1/bench/%2_floor").arg(build, program));
    }

    std::printf("medians of %d runs each; instructions of one run under callgrind; floor = the same window in "
                "plain Qt 6\n\n",
        rounds);
    std::printf("| program | start M instr. | floor | ratio | start wall ms | floor | ratio | start CPU ms | floor | ratio "
                "| peak MiB | floor | over floor | press to pixel ms | floor |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const QString& program : programs) {
        const QString floor = program + "_floor";
        const double instr = instructions[program] / 1e6, instrFloor = instructions[floor] / 1e6;
        const double wall = median(program, &Run::wallMs), wallFloor = median(floor, &Run::wallMs);
        const double cpu = median(program, &Run::cpuMs), cpuFloor = median(floor, &Run::cpuMs);
        const double peak = median(program, &Run::peakMiB), peakFloor = median(floor, &Run::peakMiB);
        const double press = median(program, &Run::pressMs), pressFloor = median(floor, &Run::pressMs);
        std::printf("| %s | %.2f | %.2f | %.3f | %.1f | %.1f | %.2f | %.1f | %.1f | %.2f | %.1f | %.1f | %+.2f | %s | %s |\n",
            qPrintable(program), instr, instrFloor, instr / instrFloor, wall, wallFloor, wall / wallFloor, cpu, cpuFloor,
            cpu / cpuFloor, peak, peakFloor, peak - peakFloor,
            press > 0 ? qPrintable(QString::number(press, 'f', 1)) : "-",
            pressFloor > 0 ? qPrintable(QString::number(pressFloor, 'f', 1)) : "-");
    }
    return 0;
}
