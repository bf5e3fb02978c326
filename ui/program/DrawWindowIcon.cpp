// SPDX-License-Identifier: MIT
// draw_window_icon [--png] SVG FOLDER SIZE...: draws the SVG icon for each size, as Qt's
// SVG icon engine would draw it for a window. Without --png it saves the pixels as they
// lie in memory, in premultiplied ARGB32, as FOLDER/<SIZE>.argb: a program takes them as
// they are, with nothing to decode at start. With --png it saves FOLDER/<SIZE>.png, for
// the icon theme.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool SavePixels(const QImage& image, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

}

int main(int argc, char** argv)
{
    const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
    const int first = png ? 2 : 1;
    if (argc < first + 3) {
        std::fprintf(stderr, "usage: %s [--png] SVG FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the icon '%s'\n", argv[0], argv[first]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[first + 1]));
    folder.mkpath(".");
    for (int i = first + 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString path = folder.filePath(QString::number(size) + (png ? ".png" : ".argb"));
        if (size <= 0) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(path));
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!(png ? image.save(path, "PNG") : SavePixels(image, path))) {
            std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
