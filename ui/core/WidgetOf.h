// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class TControl;

// Between a control and the Qt widget it stands on: for the library's own parts and
// for tests, not for programs, which see controls only.
QWidget* WidgetOf(const TControl& control);
// The control a widget stands for, or nullptr.
TControl* ControlOf(const QWidget* widget);
