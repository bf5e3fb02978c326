// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "TipCardModel.h"

#include <QImage>

#include <vector>

// tipcard as the screen shows it and as a screen reader reads it.
namespace tipcard {

// The boxes a grab of the client area shows ticked, in order.
std::vector<int> TicksShown(const QImage& client);

// The tip card as a screen reader reads it, its boxes and its count found once.
class ScreenReading {
public:
    explicit ScreenReading(const Accessible& window);
    // What the window lacks of them; empty while it has them all.
    QString Lacking() const;
    // The boxes read as ticked, in order, and the count's text.
    Shown Read() const;

private:
    std::vector<Accessible> boxes_;
    std::vector<Accessible> labels_;
};

}
