// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "StickGameModel.h"

#include <QImage>

// stickgame as the screen shows it and as a screen reader reads it.
namespace stickgame {

// Per slot as a grab of the client area shows it: '-' taken, 'o' lying, 'x' marked.
QString SticksShown(const QImage& client);
// The same as a screen reader tells it, per figure.
QString SticksSaid(const Accessible& window);
// The count and status texts as a screen reader reads them: "14 / Sie ziehen".
QString Said(const Accessible& window);

}
