// SPDX-License-Identifier: MIT
#include "ui/controls/Form.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"

namespace {

// On the tests' 1280 by 1024 screen a window stands exactly where it is stored,
// unless that is partly off the screen: then it moves just enough to stand whole,
// and a window taller than the screen stands at its top. Its stored place is kept.
TEST(Form, AWindowPartlyOffTheScreenMovesJustEnoughToStandWhole)
{
    struct Case {
        QRect stored;
        QPoint shownAt;
    };
    for (const Case& c : { Case { { 511, 258, 312, 410 }, { 511, 258 } }, Case { { 968, 614, 312, 410 }, { 968, 614 } },
             Case { { 1100, 100, 312, 410 }, { 968, 100 } }, Case { { 100, 800, 312, 410 }, { 100, 614 } },
             Case { { 1000, 900, 312, 410 }, { 968, 614 } }, Case { { -50, -20, 312, 410 }, { 0, 0 } },
             Case { { 300, 100, 192, 1200 }, { 300, 0 } } }) {
        TForm form(nullptr);
        form.SetBounds(c.stored.x(), c.stored.y(), c.stored.width(), c.stored.height());
        gui::Show(form);
        EXPECT_EQ(WidgetOf(form)->frameGeometry(), QRect(c.shownAt, c.stored.size())) << c.stored.x() << ',' << c.stored.y();
        EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), c.stored);
    }
}

}
