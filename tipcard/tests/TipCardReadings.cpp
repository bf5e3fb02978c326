// SPDX-License-Identifier: MIT
#include "TipCardReadings.h"

#include <algorithm>

namespace tipcard {

namespace {

// A tick shows as a dark check mark inside the box's square.
bool Ticked(const QImage& client, int n)
{
    const QRect square = TickArea(n);
    int dark = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left() + 2; x < square.left() + 12; ++x)
            dark += qGray(client.pixel(x, y)) < 90;
    }
    return dark >= 6;
}

}

std::vector<int> TicksShown(const QImage& client)
{
    std::vector<int> ticks;
    for (int n = 1; n <= 49; ++n) {
        if (Ticked(client, n))
            ticks.push_back(n);
    }
    return ticks;
}

std::vector<int> TicksSaid(const Accessible& window)
{
    std::vector<int> ticks;
    for (const Accessible& box : window.ChildrenWithRole("check box")) {
        if (box.Is(State::Checked))
            ticks.push_back(box.Name().toInt());
    }
    std::sort(ticks.begin(), ticks.end());
    return ticks;
}

QString CountSaid(const Accessible& window)
{
    return window.ChildrenWithRole("label").at(0).Name();
}

}
