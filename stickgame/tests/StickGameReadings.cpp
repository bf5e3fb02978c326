// SPDX-License-Identifier: MIT
#include "StickGameReadings.h"

#include "Colours.h"

namespace stickgame {

QString SticksShown(const QImage& client)
{
    QString sticks;
    for (int i = 1; i <= 14; ++i) {
        const QColor centre = client.pixelColor(Stick(i));
        const QColor edge = client.pixelColor(Stick(i).x(), StickBounds(i).top());
        sticks += edge != kBlack ? '-' : centre == kRed ? 'x' : centre == kWhite ? 'o' : '?';
    }
    return sticks;
}

QString SticksSaid(const Accessible& window)
{
    QString sticks;
    for (const Accessible& stick : window.ChildrenWithRole("graphic")) {
        const QString said = stick.Description();
        sticks += !stick.Is(State::Showing) ? '-' : said == "rot, markiert" ? 'x' : said == "weiß" ? 'o' : '?';
    }
    return sticks;
}

QString Said(const Accessible& window)
{
    const std::vector<Accessible> labels = window.ChildrenWithRole("label");
    return labels.at(0).Name() + " / " + labels.at(1).Name();
}

}
