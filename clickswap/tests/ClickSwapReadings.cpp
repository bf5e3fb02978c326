// SPDX-License-Identifier: MIT
#include "ClickSwapReadings.h"

namespace clickswap {

// Takes the description of the window's first child with the graphic role.
QString FigureSaid(const Accessible& window)
{
    const std::vector<Accessible> figures = window.ChildrenWithRole("graphic");
    return figures.empty() ? QString() : figures.front().Description();
}

}
