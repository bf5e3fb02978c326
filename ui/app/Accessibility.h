// SPDX-License-Identifier: MIT
#pragma once

// Tells screen readers of the controls that stand on plain Qt widgets: a window is
// a frame named by its caption, a figure a graphic whose description is its fill as
// drawn and which, where it answers mouse presses and is enabled, can be pressed and
// given the focus. The standard controls stand on Qt's own widgets, which tell them
// themselves.
void InstallAccessibility();
