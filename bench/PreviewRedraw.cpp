// SPDX-License-Identifier: MIT
// The layout preview's time from a save to the window drawn again, on a private Xvfb:
// each program's stored layout, saved as vim saves it (written beside the file and
// renamed over it), in turns good and broken. The preview says when it has painted
// (DESKTOPUI_PREVIEW_PAINTS), on the monotonic clock this probe reads before each save.
#include "XServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace {

// CLOCK_MONOTONIC is one clock for all processes of the machine and is not set back or forward, so
// a time read here can be subtracted from one the preview prints.
qint64 NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Sorts its own copy, so the caller's values keep their order. For an even number it takes the
// upper of the two middle values: of four, the third. No values give 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The new file lies in the same folder as the old, so the rename stays within one file system and
// swaps the whole content at once; a reader finds either the old layout or the new, not half of
// one.
void Save(const QString& path, const QByteArray& bytes)
{
    QFile file(path + ".new");
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    // The buffered bytes must reach the file before it takes the layout's name.
    file.close();
    // std::rename replaces an existing file on POSIX, where QFile::rename would refuse.
    if (std::rename(qPrintable(file.fileName()), qPrintable(path)) != 0)
        throw std::runtime_error("cannot rename over " + path.toStdString());
}

// The time of the preview's next "painted" line.
qint64 NextPaint(QProcess& preview)
{
    for (;;) {
        // Lines already buffered are used up before waiting, as waitForReadyRead reports only new
        // data. Lines of other kinds are dropped.
        while (preview.canReadLine()) {
            const QByteArray line = preview.readLine().trimmed();
            if (line.startsWith("painted "))
                return line.mid(8).toLongLong();
        }
        // Gives up after 30 seconds without output, or sooner if the preview ends.
        if (!preview.waitForReadyRead(30000))
            throw std::runtime_error("the preview painted nothing: " + preview.readAllStandardError().toStdString());
    }
}

// Milliseconds from save to paint, one value for each save.
struct Times {
    std::vector<double> good, broken;
};

Times Measure(const XServer& x, const QString& preview, const QString& layout, int saves)
{
    QFile stored(layout);
    if (!stored.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + layout.toStdString());
    const QByteArray good = stored.readAll();
    // Cuts the text off before its last closing brace, so the outermost object stays open and the
    // JSON cannot be parsed: {"a":1} becomes {"a":1.
    const QByteArray broken = good.left(good.lastIndexOf('}'));

    // The saves go to a copy in a temporary folder; the program's own layout is only read.
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    Save(path, good);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", x.DisplayName());
    env.insert("XDG_RUNTIME_DIR", folder.path());
    env.insert("DESKTOPUI_PREVIEW_PAINTS", "1");
    process.setProcessEnvironment(env);
    process.start(preview, { path });
    // The first paint belongs to the preview's start and is not counted, but it must be taken off
    // the output, or the first save would be paired with it.
    NextPaint(process);
    Times times;
    for (int i = 0; i < saves; ++i) {
        // Broken comes first because the preview starts on the good layout: each save then changes
        // the content, and each good one is timed as the recovery from a broken one.
        for (auto [bytes, into] : { std::pair { &broken, &times.broken }, std::pair { &good, &times.good } }) {
            // Read before the save, so writing and renaming count too. A save at 5,000,000,000 ns
            // painted at 5,012,500,000 gives 12.5 ms.
            const qint64 saved = NowNs();
            Save(path, *bytes);
            into->push_back((NextPaint(process) - saved) / 1e6);
        }
    }
    process.kill();
    process.waitForFinished();
    return times;
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 21;
    const QString build = argc > 2 ? argv[2] : "build";
    XServer x;
    std::printf("\nthe layout preview, from a save (renamed over the file) to the window painted again, "
                "medians of %d saves each; a broken save paints the bar naming its fault\n", saves);
    std::printf("| layout | good save ms | min | max | broken save ms | min | max |\n|---|---|---|---|---|---|---|\n");
    for (const char* program : { "stickgame", "tipcard", "shapecycle", "clickswap" }) {
        const Times times = Measure(x, build + "/ui/desktopui-preview", QString(SOURCE_DIR "/%1/Form1.json").arg(program), saves);
        // These are iterators into the vectors of times, which stay unsorted and alive because
        // Median works on copies.
        const auto [goodMin, goodMax] = std::minmax_element(times.good.begin(), times.good.end());
        const auto [brokenMin, brokenMax] = std::minmax_element(times.broken.begin(), times.broken.end());
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", program, Median(times.good), *goodMin, *goodMax,
            Median(times.broken), *brokenMin, *brokenMax);
    }
    return 0;
}
