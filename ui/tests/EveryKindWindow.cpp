// SPDX-License-Identifier: MIT
#include "EveryKindWindow.h"

#include "GuiTest.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <ostream>

// Ties the layout's names to fields and handlers, then keeps what the controls send in plain
// vectors that tests compare and clear. The names are registered before LoadLayout, which rejects
// a control whose name matches no field. Reading the memo's menu goes through a queued callback,
// because the menu holds up the code that opens it.
TEveryKindWindow::TEveryKindWindow(TComponent* owner)
    : TForm(owner)
{
    FIELD(Label1);
    FIELD(Button1);
    FIELD(CheckBox1);
    FIELD(Memo1);
    FIELD(Shape1);
    Publish("Button1Click", &TEveryKindWindow::Button1Click);
    Publish("CheckBox1Click", &TEveryKindWindow::CheckBox1Click);
    Publish("Shape1MouseDown", &TEveryKindWindow::Shape1MouseDown);
    LoadLayout(":/ui_tests/EveryKind.json");
}

void TEveryKindWindow::Button1Click(TObject* Sender)
{
    clicks.push_back(Sender);
}

void TEveryKindWindow::CheckBox1Click(TObject* Sender)
{
    ticks.push_back({ Sender, CheckBox1->Checked() });
    // An empty std::function throws when called, so a test may leave this unset.
    if (whileTicking)
        whileTicking();
}

void TEveryKindWindow::Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    presses.push_back({ Sender, Button, Shift, X, Y });
}

TEveryKindWindow::MenuTexts TEveryKindWindow::ContextMenuTexts()
{
    MenuTexts texts;
    ReadContextMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            // Text without a tab yields one part and adds no key, so keys can be shorter than
            // entries and their indices need not match.
            const QStringList parts = action->text().split('\t');
            texts.entries << QString(parts[0]).remove('&');
            if (parts.size() > 1)
                texts.keys << parts[1];
        }
    });
    return texts;
}

void TEveryKindWindow::ReadContextMenu(const std::function<void(QMenu&)>& read)
{
    bool opened = false;
    // Queued before the press, since the menu's own loop has to run it while PressAt waits.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        read(*menu);
        // Ends the menu's loop so that PressAt can return.
        menu->close();
    });
    gui::PressAt(*this, gui::CentreOf(*Memo1), Qt::RightButton);
    EXPECT_TRUE(opened);
}

// GoogleTest finds this by argument type when a comparison fails.
void PrintTo(const TEveryKindWindow::Tick& tick, std::ostream* out)
{
    *out << "from " << tick.sender << (tick.checked ? ", ticked" : ", not ticked");
}

void PrintTo(const TEveryKindWindow::Press& press, std::ostream* out)
{
    *out << "from " << press.sender << ": button " << press.button << ", shift " << press.shift.toInt() << " at "
         << press.x << ", " << press.y;
}
