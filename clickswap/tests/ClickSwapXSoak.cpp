// SPDX-License-Identifier: MIT
#include "ClickSwapModel.h"
#include "Colours.h"
#include "XSoakRules.h"

// clickswap in the real-X soak: where a user presses, and its rules as a screen reader and
// the screen show them.

Rules ClickSwapRules()
{
    Rules rules = Places(clickswap::Window());
    // The figure is made only at run time, so its place is added to those of the modelled window
    // by hand.
    rules.controls.push_back(clickswap::kFigure);
    rules.watch = [](Program& swap, const Accessible& window) -> std::function<QString()> {
        const std::vector<Accessible> buttons = window.ChildrenWithRole("push button");
        if (buttons.size() != 2)
            return [] { return QString("the window lacks its buttons"); };
        // The window is copied into the check but the program is held by reference, so it must
        // outlive the returned function.
        return [=, &swap] {
            // Looked up anew at each check, since the figure appears only after "&Erzeuge"; the
            // buttons are found once.
            const std::vector<Accessible> figures = window.ChildrenWithRole("graphic");
            clickswap::Shown shown;
            shown.figures = int(figures.size());
            shown.create = buttons[0].Is(State::Enabled);
            shown.colour = figures.empty() ? QString() : figures[0].Description();
            // Without a figure there is no colour word to look up and no pixel to compare, so the
            // check ends here.
            if (const QString broken = clickswap::BrokenRule(shown); !broken.isEmpty() || figures.empty())
                return broken;
            if (swap.Pixel(clickswap::kFigureMiddle.x(), clickswap::kFigureMiddle.y()) != kColourWords.at(shown.colour))
                return "the figure is said to be " + shown.colour + " but shows otherwise";
            return QString();
        };
    };
    return rules;
}
