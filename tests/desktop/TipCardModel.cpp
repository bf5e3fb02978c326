// SPDX-License-Identifier: MIT
#include "TipCardModel.h"

#include "StoredLayout.h"

namespace tipcard {

QRect BoxBounds(int n)
{
    return StoredLayout::Of("tipcard")[QString("CheckBox%1").arg(n)].bounds;
}

QPoint BoxCorner(int n)
{
    return BoxBounds(n).topLeft();
}

QRect TickArea(int n)
{
    return QRect(BoxCorner(n), QSize(14, 13));
}

// For a box stored at (10, 20) the tick area covers y 20 to 32, so the point is (16, 26).
QPoint InBox(int n)
{
    return { TickArea(n).left() + 6, TickArea(n).center().y() };
}

QPoint OnTipButton()
{
    return StoredLayout::Of("tipcard")["Button1"].bounds.center();
}

// Memos count from 0 here but from 1 in the layout: memo 0 is the control Memo1.
QRect MemoBounds(int memo)
{
    return StoredLayout::Of("tipcard")[QString("Memo%1").arg(memo + 1)].bounds;
}

QString BrokenRule(const Shown& shown)
{
    const int ticks = int(shown.ticked.size());
    // The limit comes first, so with seven ticks the count's text is not looked at.
    if (ticks > 6)
        return QString("%1 boxes ticked").arg(ticks);
    // The count keeps its stored caption until a tick changes.
    if (shown.count != "Label1" && shown.count != QString::number(ticks))
        return QString("the count says %1 for %2 ticks").arg(shown.count).arg(ticks);
    return {};
}

}
