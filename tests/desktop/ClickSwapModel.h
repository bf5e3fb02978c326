// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// clickswap's rules.
namespace clickswap {

// What the window shows at one moment, however it was read.
struct Shown {
    // The figures in the window.
    int figures { 0 };
    // Whether "Erzeuge" is enabled.
    bool create { false };
    // The figure's fill as a screen reader says it; empty without a figure.
    QString colour;
    // The two fills a press on the figure swaps between, "blau/rot"; empty where the
    // reader cannot tell.
    QString pair;
    // Whether the reading follows a press on the figure.
    bool pressed { false };
};

// The first rule the window breaks, said in a line; empty while all hold.
QString BrokenRule(const Shown& shown);

}
