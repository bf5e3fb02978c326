// SPDX-License-Identifier: MIT
// The cost of each control of a window, on the class library beside plain Qt: windows
// of 10 to 10,000 controls (bench/controls/Grid.h), plain Qt's built from the numbers
// compiled in, the library's from the same numbers as a stored layout, which a program's
// build compiles in (COMPILED/<count>/build/many, bench/many-controls.sh) and which the
// preview and a window loading its layout by path read at run time. Under
// callgrind, from exec until the window stands painted and idles, on a private Xvfb;
// the instructions a control costs are the slope between two sizes. Peak memory is read
// off a run without callgrind.
//
//     bench_control_cost BUILD [COMPILED]
#include "Launch.h"

#include "controls/Grid.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

// The names returned here are the "kind" values written into the layout. The switch has no
// default, so a compiler that checks enum switches can point out a kind added to the grid but not
// here; at run time such a kind falls through to null.
const char* KindName(grid::Kind kind)
{
    switch (kind) {
    case grid::Kind::CheckBox: return "TCheckBox";
    case grid::Kind::Button: return "TButton";
    case grid::Kind::Label: return "TLabel";
    case grid::Kind::Figure: return "TShape";
    }
    return nullptr;
}

// Builds the stored layout of a window with this many controls. Kind, place and caption come from
// the grid's functions, so the library's window is described by the same numbers plain Qt's is
// built from. Names count from 1: the control at index 0 is Control1.
QByteArray Layout(int count)
{
    QJsonArray controls;
    for (int i = 0; i < count; ++i) {
        const grid::Kind kind = grid::KindOf(i);
        const QRect place = grid::Place(i);
        QJsonObject control { { "name", QString("Control%1").arg(i + 1) }, { "kind", KindName(kind) },
            { "Left", place.x() }, { "Top", place.y() }, { "Width", place.width() }, { "Height", place.height() } };
        // A figure gets no Caption key at all, rather than an empty one.
        if (kind != grid::Kind::Figure)
            control.insert("Caption", grid::CaptionOf(kind));
        controls.append(control);
    }
    const QJsonObject window { { "name", "Form1" }, { "Left", 0 }, { "Top", 0 }, { "Width", grid::kWindowWidth },
        { "Height", grid::kWindowHeight }, { "Caption", "Steuerelemente" }, { "controls", controls } };
    return QJsonDocument(window).toJson(QJsonDocument::Compact);
}

// The two figures come from separate runs of the same program, since callgrind's own memory would
// swamp the peak.
struct Window {
    double instructions = 0, peakMiB = 0;
};

// Runs the program twice in the same environment, first under callgrind for the instructions, then
// bare for the peak memory. The count and the layout's path travel as environment variables,
// because both runs start the program without arguments.
Window Measure(XServer& x, const QString& path, int count, const QString& layout)
{
    QProcessEnvironment environment = OnTheServer(x);
    environment.insert("CONTROLS", QString::number(count));
    environment.insert("LAYOUT", layout);
    Window window;
    window.instructions = Instructions(x, path, environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(path, QStringList {});
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
    // The peak is read only once the window is painted and idle, so that it covers the whole
    // start, and before the window is closed: the figure comes from /proc, which has no entry for
    // a process that has ended, and PeakMiB would then return 0.
    const XWindow shown = WaitForFirstFrame(x, process.processId(), path, 60000).first;
    WaitUntilIdle(process.processId());
    window.peakMiB = PeakMiB(process.processId());
    x.Close(shown);
    // A program that has not ended ten seconds after its window was asked to close is killed, so
    // that it does not run on beside the next measurement.
    if (!process.waitForFinished(10000))
        process.kill();
    return window;
}

using Windows = std::map<int, Window>;

// Expects the sizes in ascending order without duplicates, as each slope divides by the distance
// to the size before. Both maps need an entry for each size: operator[] would quietly add a
// missing one as zeros.
void Print(const char* how, const std::vector<int>& sizes, Windows& library, Windows& plain)
{
    std::printf("\nshowing a window of many controls, %s: instructions from exec until it stands painted and "
                "idles, under callgrind; plain = the same widgets on Qt alone from compiled-in numbers; a control's "
                "cost is the slope from the size before\n\n", how);
    std::printf("| controls | instr. per control | plain | ratio | window M instr. | plain | ratio | peak MiB | plain "
                "| ratio |\n|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t i = 0; i < sizes.size(); ++i) {
        const int count = sizes[i];
        const Window& lib = library[count];
        const Window& qt = plain[count];
        // The smallest size has no size before it. Between the bars of the row's format this text
        // leaves three empty cells, for the cost, plain's cost and their ratio.
        QString slopes = "| |";
        if (i > 0) {
            const int before = sizes[i - 1];
            // Subtracting the smaller window cancels what a start costs whatever the number of
            // controls. With 50 million instructions at 100 controls and 95 million at 1000, the
            // slope is 45 million over 900 controls, printed as 50.0k.
            const double perControl = (lib.instructions - library[before].instructions) / (count - before);
            const double perPlain = (qt.instructions - plain[before].instructions) / (count - before);
            slopes = QString("%1k | %2k | %3").arg(perControl / 1e3, 0, 'f', 1).arg(perPlain / 1e3, 0, 'f', 1)
                         .arg(perControl / perPlain, 0, 'f', 2);
        }
        std::printf("| %d | %s | %.2f | %.2f | %.3f | %.1f | %.1f | %.3f |\n", count, qPrintable(slopes),
            lib.instructions / 1e6, qt.instructions / 1e6, lib.instructions / qt.instructions, lib.peakMiB, qt.peakMiB,
            lib.peakMiB / qt.peakMiB);
        std::fflush(stdout);
    }
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString build = argc > 1 ? argv[1] : "build";
    XServer x;
    QTemporaryDir dir;
    const std::vector<int> sizes { 10, 100, 1000, 10000 };
    // Without the second argument there are no programs with compiled-in layouts to measure, and
    // the first table is left out.
    const QString compiled = argc > 2 ? argv[2] : QString();
    Windows compiledIn, readAtStart, plain;
    for (int count : sizes) {
        const QString layout = dir.filePath(QString("Form%1.json").arg(count));
        QFile file(layout);
        if (!file.open(QIODevice::WriteOnly) || file.write(Layout(count)) < 0)
            throw std::runtime_error("cannot write " + layout.toStdString());
        // Closing writes out what QFile still buffers, so the programs started next find the whole
        // layout.
        file.close();
        if (!compiled.isEmpty())
            compiledIn[count] = Measure(x, QString("%1/%2/build/many").arg(compiled).arg(count), count, layout);
        readAtStart[count] = Measure(x, build + "/bench/controls_library_window", count, layout);
        plain[count] = Measure(x, build + "/bench/controls_plain_window", count, layout);
    }
    if (!compiled.isEmpty())
        Print("its layout compiled in, as a program's build does", sizes, compiledIn, plain);
    Print("its layout read at run time, as the preview and a window loading it by path do", sizes, readAtStart, plain);
    return 0;
}
