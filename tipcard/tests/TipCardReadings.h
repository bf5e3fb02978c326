// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "TipCardModel.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

// tipcard as the screen shows it and as a screen reader reads it.
namespace tipcard {

// The boxes a grab of the client area shows ticked, in order.
std::vector<int> TicksShown(const QImage& client);
// The boxes a screen reader reads as ticked, in order.
std::vector<int> TicksSaid(const Accessible& window);
// The count of ticks as a screen reader reads it.
QString CountSaid(const Accessible& window);

}
