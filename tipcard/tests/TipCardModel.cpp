// SPDX-License-Identifier: MIT
#include "TipCardModel.h"

namespace tipcard {

namespace {

// The boxes stand in three columns, twenty rows of their own tops and heights.
QRect Box(int n)
{
    static const int lefts[] = { 13, 59, 104 }, widths[] = { 40, 39, 40 };
    static const int tops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215, 228, 241, 254 };
    static const int heights[] = { 14, 14, 14, 14, 14, 14, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13 };
    // Integer division fills a column before the next begins: box 20 is column 0, row 19, box 21
    // is column 1, row 0, and box 49 is column 2, row 8, which gives { 104, 115, 40, 13 }.
    const int column = (n - 1) / 20, row = (n - 1) % 20;
    return { lefts[column], tops[row], widths[column], heights[row] };
}

WindowModel Described()
{
    WindowModel window { .caption = "Zahlwahl1", .frame = { 511, 258, 312, 410 }, .controls = {} };
    for (int n = 1; n <= 49; ++n)
        window.controls.push_back({ QString("CheckBox%1").arg(n), "TCheckBox", Box(n), QString::number(n) });
    window.controls.insert(window.controls.end(),
        {
            { "Label1", "TLabel", { 52, 280, 32, 13 }, "Label1" },
            { "Button1", "TButton", { 143, 13, 85, 20 }, "Tip abgeben" },
            { "Button2", "TButton", { 143, 156, 85, 20 }, "Ziehung" },
            { "Memo1", "TMemo", { 150, 46, 72, 98 } },
            { "Memo2", "TMemo", { 150, 182, 72, 98 } },
        });
    return window;
}

}

const WindowModel& Window()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const WindowModel window = Described();
    return window;
}

QRect BoxBounds(int n)
{
    return Window()[QString("CheckBox%1").arg(n)].bounds;
}

QRect TickArea(int n)
{
    // Anchored at the box's top left and as high as the lowest rows, 13 pixels: for box 1 it
    // covers x 13 to 26 and y 13 to 25.
    return QRect(BoxBounds(n).topLeft(), QSize(14, 13));
}

QPoint InBox(int n)
{
    // For box 1 this is (19, 19).
    return { TickArea(n).left() + 6, TickArea(n).center().y() };
}

QPoint OnTipButton()
{
    return Window()["Button1"].bounds.center();
}

QRect MemoBounds(int memo)
{
    // Memos count from 0 here but from 1 in their names: memo 0 is "Memo1".
    return Window()[QString("Memo%1").arg(memo + 1)].bounds;
}

QString BrokenRule(const Shown& shown)
{
    // The cap is judged before the count, so seven ticks are reported as "7 boxes ticked" whatever
    // the count says, while six ticks under a count of "5" give "the count says 5 for 6 ticks".
    const int ticks = int(shown.ticked.size());
    if (ticks > 6)
        return QString("%1 boxes ticked").arg(ticks);
    // The count keeps its stored caption until a tick changes.
    if (shown.count != "Label1" && shown.count != QString::number(ticks))
        return QString("the count says %1 for %2 ticks").arg(shown.count).arg(ticks);
    return {};
}

}
