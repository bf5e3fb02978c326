// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layout/LayoutReader.h"

#include <QString>
#include <QStringList>

// The kinds of control a stored layout can name: every control class of the library,
// known to every program whatever headers its window class includes.
namespace ControlKinds {

// How to make a control of this kind, or nullptr where the library has no such kind.
ControlMaker Find(const QString& kind);
// Every kind's name, in the order of the table.
QStringList Names();

}
