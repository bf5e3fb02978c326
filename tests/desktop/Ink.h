// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

// What a grab of a window's client area shows of its texts and drawings.
namespace ink {

// A frame of up to this many pixels a side, as window managers draw them, and the
// least room every text leaves to the client area's edge inside it.
inline constexpr int kWidestSideFrame = 4;
inline constexpr int kMargin = 4;

// The first column a text must not reach in a window of this outer width.
constexpr int RightLimit(int outerWidth)
{
    return outerWidth - 2 * kWidestSideFrame - kMargin;
}

// The rightmost column that shows anything but the window's background, or -1.
inline int RightEdge(const QImage& client)
{
    const QRgb background = client.pixel(1, 1);
    for (int x = client.width() - 1; x >= 0; --x) {
        for (int y = 0; y < client.height(); ++y) {
            if (client.pixel(x, y) != background)
                return x;
        }
    }
    return -1;
}

// Where the dark pixels within the area lie: the letters of a caption.
inline QRect Dark(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}
