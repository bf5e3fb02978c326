// SPDX-License-Identifier: MIT
#include "Colours.h"
#include "ShapeCycleModel.h"
#include "XSoakRules.h"

// shapecycle in the real-X soak: where a user presses, and its rules as a screen reader and
// the screen show them.

Rules ShapeCycleRules()
{
    Rules rules = Places(shapecycle::Window());
    rules.watch = [](Program& cycle, const Accessible& window) -> std::function<QString()> {
        return [=, &cycle] {
            const std::vector<Accessible> figures = window.ChildrenWithRole("graphic");
            if (figures.size() != 1)
                return QString("%1 figures").arg(figures.size());
            shapecycle::Shown shown;
            shown.colour = figures[0].Description();
            if (const QString broken = shapecycle::BrokenRule(shown); !broken.isEmpty())
                return broken;
            const QPoint middle = shapecycle::Figure().topLeft() + QPoint(19, 23);
            if (cycle.Pixel(middle.x(), middle.y()) != kWhite)
                return QString("the figure's middle is not white");
            return QString();
        };
    };
    return rules;
}
