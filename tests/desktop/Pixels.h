// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// Measures of a grab that tell how finely, and how thick, it was drawn.

// How many 2 by 2 blocks of the area are not of one colour: none where a picture
// drawn at the old size was blown up, many where it was drawn at the new one.
inline int FineBlocks(const QImage& image)
{
    int fine = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            fine += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    }
    return fine;
}

// How many pixels of the given colour follow one another from `from` in `step`
// direction, after any others before them.
inline int RunOf(const QImage& image, QPoint from, QPoint step, const QColor& colour)
{
    QPoint p = from;
    while (image.rect().contains(p) && image.pixelColor(p) != colour)
        p += step;
    int run = 0;
    for (; image.rect().contains(p) && image.pixelColor(p) == colour; p += step)
        ++run;
    return run;
}
