// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layout/LayoutReader.h"

#include <QString>
#include <QStringList>

#include <span>

// The kinds of control a stored layout can name: every control class of the library,
// in one table it owns.
namespace ControlKinds {

// How to make a control of this kind, or nullptr for a kind the library does not have.
MakeControl Find(const QString& kind);
// The table itself, in the order the layout tool and the reference list the kinds.
std::span<const ControlKind> Table();
// How to make each kind, in the order of the table.
std::span<const MakeControl> Makers();
// The kinds, in the order of the table.
QStringList Names();

}
