// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

// On X, names the program's menu entry on a top-level window as KDE reads it
// (_KDE_NET_WM_DESKTOP_FILE: the entry's id without ".desktop"), where Qt has not named
// it already (Qt 6.4 does not). Elsewhere, or for a program without an entry, nothing.
void NameDesktopEntry(QWindow& window);
