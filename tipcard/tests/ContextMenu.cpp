// SPDX-License-Identifier: MIT
#include "ContextMenu.h"

#include "GuiTest.h"

#include <QApplication>
#include <QTimer>

// Queues the reading before the press, because the menu's own loop holds up the press until the
// menu closes and the timer fires inside that loop; with no menu open, `read` is not called and
// the test fails.
void ReadContextMenu(TForm1& form, const std::function<void(QMenu&)>& read)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        read(*menu);
        menu->close();
    });
    gui::PressAt(form, gui::CentreOf(*form.Memo1), Qt::RightButton);
    EXPECT_TRUE(opened);
}

