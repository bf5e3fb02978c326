// SPDX-License-Identifier: MIT
#include "MemoWindow.h"

#include "ui/LayoutReader.h"
#include "ui/WidgetOf.h"

#include "GuiTest.h"

#include <QApplication>
#include <QTimer>

namespace {

// Builds a window from a layout held in the code, shows it with the memo focused, and lets a test
// look into the memo's context menu while it is open.
constexpr const char* kLayout = R"({
    "name": "Form1", "Left": 100, "Top": 100, "Width": 200, "Height": 160, "Caption": "Memo",
    "Font": {"Name": "MS Sans Serif", "Height": -10, "Color": "clWindowText", "Charset": "DEFAULT_CHARSET", "Style": []},
    "controls": [
        {"name": "Memo1", "kind": "TMemo", "Left": 20, "Top": 20, "Width": 72, "Height": 98, "TabOrder": 0}
    ]
})";

}

TMemoWindow::TMemoWindow()
    : TForm(nullptr)
{
    FIELD(Memo1);
    ReadLayout(*this, kLayout, "memo.json");
    gui::Show(*this);
    WidgetOf(*Memo1)->setFocus();
}

void TMemoWindow::ReadContextMenu(const std::function<void(QMenu&)>& read)
{
    bool opened = false;
    // Queued before the press, because PressAt does not return until the menu closes: the timer
    // fires inside the menu's own loop, where activePopupWidget finds it.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        read(*menu);
        menu->close();
    });
    gui::PressAt(*this, gui::CentreOf(*Memo1), Qt::RightButton);
    EXPECT_TRUE(opened);
}
