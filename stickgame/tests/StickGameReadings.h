// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "StickGameModel.h"

#include <QImage>

#include <optional>
#include <vector>

// stickgame as the screen shows it and as a screen reader reads it.
namespace stickgame {

// Per slot as a grab of the client area shows it: '-' taken, 'o' lying, 'x' marked, '?'
// a stick neither white nor red.
QString SticksShown(const QImage& client);

// The game as a screen reader reads it, its sticks, labels and buttons found once.
class ScreenReading {
public:
    explicit ScreenReading(const Accessible& window);
    // What the window lacks of them; empty while it has them all.
    QString Lacking() const;
    // The sticks by their fills and whether they show, the count and status texts,
    // whether "Nehmen" and "Rechner" are enabled.
    Shown Read() const;

private:
    std::vector<Accessible> sticks_;
    std::vector<Accessible> labels_;
    std::optional<Accessible> take_;
    std::optional<Accessible> computer_;
};

}
