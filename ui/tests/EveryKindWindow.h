// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"

#include <QMenu>
#include <QStringList>

#include <functional>
#include <vector>

// The library's own test window: a control of every kind, read from a stored layout
// embedded as the programs' are (EveryKind.json), with handlers that write down each
// event they are given. In the order of the Tab key: CheckBox1, Memo1 (72 pixels wide
// and 98 high, in the windows' usual font), Button1 ("&Übernehmen"), Shape1 (98 by 13,
// a stick's size). Label1 stands at x 33 in a 16-pixel font on a window 192 wide.
class TEveryKindWindow : public TForm {
public:
    explicit TEveryKindWindow(TComponent* owner);

    // The room the window leaves Label1's caption: up to 4 pixels inside the client area
    // under a 4-pixel frame.
    static constexpr int kLabelRoom = 192 - 2 * 4 - 4 - 33;

    TLabel* Label1 {};
    TButton* Button1 {};
    TCheckBox* CheckBox1 {};
    TMemo* Memo1 {};
    TShape* Shape1 {};

    struct Tick {
        TObject* sender;
        bool checked;
        bool operator==(const Tick&) const = default;
    };
    struct Press {
        TObject* sender;
        TMouseButton button;
        TShiftState shift;
        int x, y;
        bool operator==(const Press&) const = default;
    };
    std::vector<TObject*> clicks;
    std::vector<Tick> ticks;
    std::vector<Press> presses;
    // Run inside CheckBox1Click, after the tick is written down.
    std::function<void()> whileTicking;

    // Opens the memo's context menu with the right mouse button and hands it to `read`
    // before closing it; the menu runs a loop of its own while it is open.
    void ReadContextMenu(const std::function<void(QMenu&)>& read);
    // The memo's context menu as a user reads it: each entry without its "&", and the
    // keys shown beside those that have one ("&Rückgängig\tStrg+Z").
    struct MenuTexts {
        QStringList entries;
        QStringList keys;
    };
    MenuTexts ContextMenuTexts();

    void Button1Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

void PrintTo(const TEveryKindWindow::Tick& tick, std::ostream* out);
void PrintTo(const TEveryKindWindow::Press& press, std::ostream* out);
