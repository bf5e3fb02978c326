// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Form.h"
#include "ui/Memo.h"

#include <QMenu>

#include <functional>

// A window with one memo, 72 pixels wide and 98 high, in the windows' usual font, read
// from a layout of its own as the programs' windows are; shown, with the memo focused.
class TMemoWindow : public TForm {
public:
    TMemoWindow();

    // Opens the memo's context menu with the right mouse button and hands it to `read`
    // before closing it; the menu runs a loop of its own while it is open.
    void ReadContextMenu(const std::function<void(QMenu&)>& read);

    TMemo* Memo1 {};
};
