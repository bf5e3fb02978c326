// SPDX-License-Identifier: MIT
#include "ShapeCycleModel.h"

#include "StoredLayout.h"

namespace shapecycle {

namespace {

// Takes places from the stored layout, doubles them for scale 2, and checks one reading against
// the program's rules.
QRect Doubled(const QRect& bounds)
{
    // Origin and size double apart: x 10, width 40 become x 20, width 80.
    return QRect(2 * bounds.topLeft(), 2 * bounds.size());
}

}

QRect Figure()
{
    return StoredLayout::Of("shapecycle")["Shape1"].bounds;
}

QRect FigureAtScaleTwo()
{
    return Doubled(Figure());
}

QRect ButtonAtScaleTwo()
{
    return Doubled(StoredLayout::Of("shapecycle")["Button1"].bounds);
}

QString BrokenRule(const Shown& shown)
{
    if (shown.colour != "weiß")
        return "the figure is " + shown.colour;
    if (shown.kind && (*shown.kind < 0 || *shown.kind > 5))
        return QString("kind %1").arg(*shown.kind);
    // The kinds form a ring of six from 0: after 8 presses the kind must be 2.
    if (shown.kind && shown.changes && *shown.kind != *shown.changes % 6)
        return QString("kind %1 after %2 presses").arg(*shown.kind).arg(*shown.changes);
    if (shown.figure && *shown.figure != Figure())
        return "the figure moved";
    return {};
}

}
