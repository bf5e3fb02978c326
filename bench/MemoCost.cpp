// SPDX-License-Identifier: MIT
// The tip card's first memo beside a bare Qt text editor of the same size and font, on
// Qt's offscreen platform: the time to append lines and to read them back, and the
// heap the memo holds after many presses of "Tip abgeben" with six boxes ticked.
//
//     bench_memo_cost [MOST_LINES] [PRESSES]
//
// Lines go in through Lines.Add, one event's worth, against appendPlainText; they are
// read through Count() and [i] against a walk over the document's blocks. Each time
// runs until the memo has been laid out and painted.

#include "tipcard/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/WidgetOf.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <cstdio>
#include <functional>

#include <malloc.h>

namespace {

double Ms(QWidget* edit, const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    edit->grab();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

double HeapKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

QString Line(int i)
{
    return "Zeile " + QString::number(i);
}

// A bare editor where the memo stands, as a program written against Qt alone has it.
QPlainTextEdit* PlainBeside(QPlainTextEdit& memo)
{
    auto* plain = new QPlainTextEdit(memo.parentWidget());
    plain->setGeometry(memo.geometry());
    plain->setFont(memo.font());
    plain->show();
    return plain;
}

void Rates(TApplication& application, int lines)
{
    auto* form = application.CreateForm<TForm1>();
    form->Show();
    auto* edit = static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo1));
    QPlainTextEdit* plain = PlainBeside(*edit);

    const double add = Ms(edit, [&] {
        for (int i = 0; i < lines; ++i)
            form->Memo1->Lines.Add(Line(i));
    });
    const double append = Ms(plain, [&] {
        for (int i = 0; i < lines; ++i)
            plain->appendPlainText(Line(i));
    });
    qsizetype read = 0, walked = 0;
    const double count = Ms(edit, [&] {
        for (int i = 0; i < form->Memo1->Lines.Count(); ++i)
            read += form->Memo1->Lines[i].size();
    });
    const double walk = Ms(plain, [&] {
        for (QTextBlock block = plain->document()->begin(); block.isValid(); block = block.next())
            walked += block.text().size();
    });
    if (read != walked)
        std::fprintf(stderr, "the memo read %lld characters, the editor %lld\n", qlonglong(read), qlonglong(walked));
    std::printf("| %d | %.1f | %.1f | %.2f | %.1f | %.1f | %.2f |\n", lines, add, append, add / append, count, walk,
        count / walk);
    std::fflush(stdout);
    delete form;
}

// The heap the memo's window holds after the first press and after the last.
std::pair<double, double> Presses(TApplication& application, int presses, bool plain)
{
    auto* form = application.CreateForm<TForm1>();
    form->Show();
    for (int n = 1; n <= 6; ++n)
        QTest::mouseClick(WidgetOf(*form->FindComponentOf<TCheckBox>("CheckBox" + QString::number(n))), Qt::LeftButton);
    QWidget* button = WidgetOf(*form->Button1);
    if (plain) {
        auto* bare = new QPushButton(button->parentWidget());
        bare->setGeometry(button->geometry());
        bare->show();
        QPlainTextEdit* edit = PlainBeside(*static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo1)));
        QObject::connect(bare, &QPushButton::clicked, [edit] {
            edit->clear();
            for (int n = 1; n <= 6; ++n)
                edit->appendPlainText(QString::number(n));
        });
        button = bare;
    }
    double first = 0;
    for (int press = 1; press <= presses; ++press) {
        QTest::mouseClick(button, Qt::LeftButton);
        // The event loop runs between presses, as it does between a user's.
        QCoreApplication::processEvents();
        if (press == 1)
            first = HeapKiB();
    }
    const double last = HeapKiB();
    delete form;
    return { first, last };
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int most = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int presses = argc > 2 ? std::atoi(argv[2]) : 20000;
    TApplication application(argv[0]);
    application.Initialize();

    std::printf("\nmemo: lines through Lines.Add against appendPlainText, read through Count() and [i] against "
                "the document's blocks\n\n");
    std::printf("| lines | Add ms | plain ms | ratio | read ms | plain ms | ratio |\n|---|---|---|---|---|---|---|\n");
    for (int lines = 1000; lines <= most; lines *= 10)
        Rates(application, lines);

    std::printf("\nmemo: heap held over %d presses of \"Tip abgeben\", six boxes ticked; plain = clear(), then "
                "appendPlainText\n\n",
        presses);
    std::printf("| memo | KiB after the first | after the last | bytes a press |\n|---|---|---|---|\n");
    for (bool plain : { false, true }) {
        const auto [first, last] = Presses(application, presses, plain);
        std::printf("| %s | %.0f | %.0f | %.1f |\n", plain ? "plain" : "tipcard", first, last,
            (last - first) * 1024 / std::max(1, presses - 1));
        std::fflush(stdout);
    }
    return 0;
}
