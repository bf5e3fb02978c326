// SPDX-License-Identifier: MIT
// How long a paste into the tip card's first memo takes, and one key typed after it,
// for texts of 10^4 to 10^6 characters: one unbroken run, and words with spaces. The
// real window on Qt's offscreen platform; the paste arrives as Ctrl+V, the way a user
// pastes, and the time runs until the memo has been laid out and painted.
//
// With --plain, the same into a bare Qt text editor of the same size and font: the
// floor Qt itself sets.
//
//     bench_memo_paste [MAX_CHARACTERS] [--plain]

#include "tipcard/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/WidgetOf.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

// Milliseconds for one action on the memo, until it has been painted.
double Time(QWidget* edit, const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    edit->grab();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

QString Text(qsizetype length, bool words)
{
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += words ? QStringLiteral("Zahl ") : QStringLiteral("Zahlwahl");
    text.truncate(length);
    return text;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const qsizetype most = argc > 1 ? qsizetype(std::atoll(argv[1])) : 1000000;
    const bool plain = argc > 2 && QByteArray(argv[2]) == "--plain";
    TApplication application(argv[0]);
    application.Initialize();
    std::printf("%-10s %10s %12s %8s %12s %8s\n", "text", "characters", "paste ms", "growth", "key ms", "growth");
    for (bool words : { false, true }) {
        double lastPaste = 0, lastKey = 0;
        for (qsizetype length = 10000; length <= most; length *= 10) {
            auto* form = application.CreateForm<TForm1>();
            form->Show();
            auto* edit = static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo1));
            if (plain) {
                auto* bare = new QPlainTextEdit(edit->parentWidget());
                bare->setGeometry(edit->geometry());
                bare->setFont(edit->font());
                bare->show();
                edit = bare;
            }
            edit->setFocus();
            QGuiApplication::clipboard()->setText(Text(length, words));
            const double paste = Time(edit, [&] { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); });
            if (edit->toPlainText().size() != length)
                return std::fprintf(stderr, "the paste inserted %lld characters\n", qlonglong(edit->toPlainText().size())), 1;
            const double key = Time(edit, [&] { QTest::keyClick(edit, Qt::Key_A); });
            std::printf("%-10s %10lld %12.1f %8s %12.1f %8s\n", words ? "words" : "unbroken", qlonglong(length), paste,
                lastPaste > 0 ? qPrintable(QString::number(paste / lastPaste, 'f', 1) + "x") : "",
                key, lastKey > 0 ? qPrintable(QString::number(key / lastKey, 'f', 1) + "x") : "");
            std::fflush(stdout);
            lastPaste = paste;
            lastKey = key;
            delete form;
        }
    }
    return 0;
}
