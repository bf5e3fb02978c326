// SPDX-License-Identifier: MIT
#include "LayoutReference.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

// Prints the reference of stored layouts, or writes it to the file named.
int main(int argc, char** argv)
{
    // Controls are made, never shown: no display is needed. The system's messages the
    // reader passes on are its untranslated ones, as the reference is in English.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C");
    QApplication application(argc, argv);
    const QByteArray markdown = LayoutReference::Markdown().toUtf8();
    if (argc < 2) {
        std::fwrite(markdown.data(), 1, size_t(markdown.size()), stdout);
        return 0;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(markdown) != markdown.size()) {
        std::fprintf(stderr, "layout_reference: cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
