// SPDX-License-Identifier: MIT
// Closing a window of many controls: from the close until the window and all it holds
// are freed, a window of the class library's beside one written against Qt alone with
// the same widgets (check boxes, buttons, labels, figures in turn), on Qt's offscreen
// platform. Each close runs in a process of its own, as a program's last act, so that
// neither finds the heap as the other left it; the two take turns, so that a burst of
// load on a busy machine falls on both alike; the median of nine.
//
//     bench_close_cost [CONTROLS...]

#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kKinds = 4;

// Side by side, most of them beyond the window's edges: Qt paints overlapping siblings
// by recursing over them, which a hundred thousand would take beyond the stack.
QRect Place(int i)
{
    return { 8 + i % 100 * 20, 8 + i / 100 * 20, 18, 18 };
}

// The close of the shown window until `free` has run: on its own, so that callgrind
// can count it alone (--toggle-collect).
[[gnu::noinline]] void CloseAndFree(QWidget& window, const std::function<void()>& free)
{
    window.close();
    free();
    QCoreApplication::processEvents();
}

// Milliseconds from the close of the shown window until `free` has run.
double Close(QWidget& window, const std::function<void()>& free)
{
    window.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    CloseAndFree(window, free);
    return double(timer.nsecsElapsed()) / 1e6;
}

double Library(TApplication& application, int controls)
{
    auto* form = application.CreateForm<TForm>();
    form->SetBounds(0, 0, 840, 640);
    for (int i = 0; i < controls; ++i) {
        TControl* control = nullptr;
        switch (i % kKinds) {
        case 0: control = new TCheckBox(form); break;
        case 1: control = new TButton(form); break;
        case 2: control = new TLabel(form); break;
        default: control = new TShape(form); break;
        }
        control->SetName(QString("Control%1").arg(i + 1));
        const QRect place = Place(i);
        control->SetBounds(place.x(), place.y(), place.width(), place.height());
        control->SetParent(form);
    }
    return Close(*WidgetOf(*form), [form] { delete form; });
}

double Plain(int controls)
{
    auto* window = new QWidget;
    window->resize(832, 610);
    for (int i = 0; i < controls; ++i) {
        QWidget* widget = nullptr;
        switch (i % kKinds) {
        case 0: widget = new QCheckBox(window); break;
        case 1: widget = new QPushButton(window); break;
        case 2: widget = new QLabel(window); break;
        default: widget = new QWidget(window); break;
        }
        widget->setObjectName(QString("Control%1").arg(i + 1));
        widget->setGeometry(Place(i));
    }
    return Close(*window, [window] { delete window; });
}

// Runs this program again to close one window; its milliseconds.
double CloseInAProcess(const char* self, const char* kind, int controls)
{
    const std::string command = std::string(self) + " " + kind + " " + std::to_string(controls) + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    double ms = 0;
    if (!child || std::fscanf(child, "%lf", &ms) != 1)
        std::fprintf(stderr, "no time from %s\n", command.c_str());
    if (child)
        pclose(child);
    return ms;
}

constexpr int kRounds = 9;

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (argc == 3 && (!std::strcmp(argv[1], "--library") || !std::strcmp(argv[1], "--plain"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        TApplication application(argv[0]);
        application.Initialize();
        const int controls = std::atoi(argv[2]);
        std::printf("%.3f\n", !std::strcmp(argv[1], "--library") ? Library(application, controls) : Plain(controls));
        return 0;
    }
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = { 10000, 100000 };
    std::printf("\nclosing a window: from the close until it is freed, plain = the same widgets on Qt alone; "
                "medians of %d, the two in turn\n\n", kRounds);
    std::printf("| controls | close ms | plain ms | ratio |\n|---|---|---|---|\n");
    for (int controls : counts) {
        std::vector<double> libraryTimes, plainTimes;
        for (int round = 0; round < kRounds; ++round) {
            libraryTimes.push_back(CloseInAProcess(argv[0], "--library", controls));
            plainTimes.push_back(CloseInAProcess(argv[0], "--plain", controls));
        }
        const double library = Median(libraryTimes);
        const double plain = Median(plainTimes);
        std::printf("| %d | %.1f | %.1f | %.2f |\n", controls, library, plain, library / plain);
        std::fflush(stdout);
    }
    return 0;
}
