// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Color.h"
#include "ui/core/Events.h"
#include "ui/core/Font.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

// A handler a stored event names: the index of its name among the layout's handler
// names, whose events the window class hands over in that order.
struct StoredHandler {
    QString name;
    bool mouse { false };
    int index { -1 };
};

// The members of a stored object kept as numbers (a brush's or a pen's), by name.
using StoredMembers = std::vector<std::pair<QString, std::uint32_t>>;

// A stored value once read and checked, as the component's setter takes it: nothing is
// left to fail when it is set. Enumerations are kept as their numbers; an event as the
// handler it names while read, and as the handler itself when set. Nothing at all is
// kept of a value that is only checked.
using StoredValue = std::variant<std::monostate, bool, int, TColor, QString, QStringList, TFont, StoredMembers,
    StoredHandler, TNotifyEvent, TMouseEvent>;
