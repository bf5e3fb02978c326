// SPDX-License-Identifier: MIT
// draw_window_icon SVG FOLDER SIZE...: draws the SVG icon for each size, as Qt's SVG icon
// engine would draw it for a window, and saves its pixels as they lie in memory, in
// premultiplied ARGB32, as FOLDER/<SIZE>.argb: a program takes them as they are, with
// nothing to decode at start.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SVG FOLDER SIZE...\n", argv[0]);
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
        QFile file(folder.filePath(QString::number(size) + ".argb"));
        if (size <= 0 || !file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) != image.sizeInBytes()) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
