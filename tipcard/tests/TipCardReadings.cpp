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
        // Ten columns, leaving out the square's side edges. Its top and bottom edges can lie in
        // the rows scanned, so they must stay at grey 90 or lighter, or an empty box would pass
        // for ticked.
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

ScreenReading::ScreenReading(const Accessible& window)
    : boxes_(window.ChildrenWithRole("check box"))
    , labels_(window.ChildrenWithRole("label"))
{
}

QString ScreenReading::Lacking() const
{
    // Ask this before Read(), which takes the first label with at() and throws when there is none.
    if (boxes_.size() != 49 || labels_.size() != 1)
        return QString("the window has %1 boxes and %2 labels").arg(boxes_.size()).arg(labels_.size());
    return {};
}

Shown ScreenReading::Read() const
{
    Shown shown;
    for (const Accessible& box : boxes_) {
        if (box.Is(State::Checked))
            shown.ticked.push_back(box.Name().toInt());
    }
    // The boxes come in the order the window lists them; sorting by number lets the result be
    // compared with TicksShown(), which counts upwards.
    std::sort(shown.ticked.begin(), shown.ticked.end());
    shown.count = labels_.at(0).Name();
    return shown;
}

}
