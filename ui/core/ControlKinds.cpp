// SPDX-License-Identifier: MIT
#include "ui/core/ControlKinds.h"

#include <utility>
#include <vector>

namespace ControlKinds {

namespace {

// Made at its first use, so that registering does not depend on the order in which
// the sources' statics are initialised.
std::vector<std::pair<const char*, Make>>& Known()
{
    static std::vector<std::pair<const char*, Make>> known;
    return known;
}

}

bool Register(const char* kind, Make make)
{
    Known().emplace_back(kind, make);
    return true;
}

Make Find(const QString& kind)
{
    for (const auto& [name, make] : Known()) {
        if (kind == QLatin1String(name))
            return make;
    }
    return nullptr;
}

QStringList Names()
{
    QStringList names;
    for (const auto& known : Known())
        names << QLatin1String(known.first);
    return names;
}

}
