// SPDX-License-Identifier: MIT
// draw_window_icon SVG FOLDER SIZE...: draws the SVG icon as FOLDER/<SIZE>.png for each
// size, as Qt's SVG icon engine would draw it for a window.
#include <QDir>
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
        const QString file = folder.filePath(QString::number(size) + ".png");
        if (size <= 0 || !image.save(file)) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
