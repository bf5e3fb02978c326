// SPDX-License-Identifier: MIT
#include "ShapeCycleModel.h"

namespace shapecycle {

namespace {

// Holds the window's modelled layout and the rules checked against it. The bounds at both scales
// are derived from the one table in Window(), and doubling position and size takes the figure from
// (33, 7), 39 by 46, to (66, 14), 78 by 92.
QRect Doubled(const QRect& bounds)
{
    return QRect(2 * bounds.topLeft(), 2 * bounds.size());
}

}

const WindowModel& Window()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const WindowModel window { .caption = "Form1", .frame = { 259, 179, 160, 172 },
        .controls = {
            { "Shape1", "TShape", { 33, 7, 39, 46 } },
            { "Button1", "TButton", { 22, 72, 61, 20 }, "ändern" },
        } };
    return window;
}

QRect Figure()
{
    return Window()["Shape1"].bounds;
}

QPoint OnButton()
{
    return Window()["Button1"].bounds.center();
}

QRect FigureAtScaleTwo()
{
    return Doubled(Figure());
}

QRect ButtonAtScaleTwo()
{
    return Doubled(Window()["Button1"].bounds);
}

QString BrokenRule(const Shown& shown)
{
    if (shown.colour != "weiß")
        return "the figure is " + shown.colour;
    if (shown.kind && (*shown.kind < 0 || *shown.kind > 5))
        return QString("kind %1").arg(*shown.kind);
    // Needs both readings: after 7 presses the kind must be 7 % 6 = 1, the square.
    if (shown.kind && shown.changes && *shown.kind != *shown.changes % 6)
        return QString("kind %1 after %2 presses").arg(*shown.kind).arg(*shown.changes);
    if (shown.figure && *shown.figure != Figure())
        return "the figure moved";
    return {};
}

}
