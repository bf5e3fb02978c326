// SPDX-License-Identifier: MIT
// Closing a window of many controls: from the close until the window and all it holds
// are freed, a window of the class library's beside one written against Qt alone with
// the same widgets (check boxes, buttons, labels, figures in turn), on Qt's offscreen
// platform.
//
//     bench_close_cost [CONTROLS...]

#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/WidgetOf.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kKinds = 4;

QRect Place(int i)
{
    return { 8 + i % 40 * 20, 8 + i / 40 % 30 * 20, 18, 18 };
}

// Milliseconds from the close of the shown window until `free` has run.
double Close(QWidget& window, const std::function<void()>& free)
{
    window.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.close();
    free();
    QCoreApplication::processEvents();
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

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = { 10000, 100000 };
    TApplication application(argv[0]);
    application.Initialize();
    std::printf("\nclosing a window: from the close until it is freed, plain = the same widgets on Qt alone\n\n");
    std::printf("| controls | close ms | plain ms | ratio |\n|---|---|---|---|\n");
    for (int controls : counts) {
        const double library = Library(application, controls);
        const double plain = Plain(controls);
        std::printf("| %d | %.1f | %.1f | %.2f |\n", controls, library, plain, library / plain);
        std::fflush(stdout);
    }
    return 0;
}
