// SPDX-License-Identifier: MIT
#pragma once

#include "tipcard/Form1.h"

#include <QMenu>

#include <functional>

// Opens the first memo's context menu with the right mouse button and hands it to
// `read` before closing it; the menu runs a loop of its own while it is open.
void ReadContextMenu(TForm1& form, const std::function<void(QMenu&)>& read);
