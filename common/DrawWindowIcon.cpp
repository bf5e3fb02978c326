// SPDX-License-Identifier: MIT
// draw_window_icon [--png] SVG FOLDER SIZE...: draws the SVG icon for each size, as Qt's
// SVG icon engine would draw it for a window, and saves its pixels as they lie in memory,
// in premultiplied ARGB32, as FOLDER/<SIZE>.argb: a program takes them as they are, with
// nothing to decode at start. With --png, saves FOLDER/<SIZE>.png instead, the icon of a
// plain Qt program.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
    if (png) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--png] SVG FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the icon '%s'\n", argv[0], argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(".");
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QFile file(folder.filePath(QString::number(size) + (png ? ".png" : ".argb")));
        const bool written = png ? image.save(&file, "PNG")
                                 : file.open(QIODevice::WriteOnly)
                && file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
        if (size <= 0 || !written) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
