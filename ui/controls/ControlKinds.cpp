// SPDX-License-Identifier: MIT
#include "ui/controls/ControlKinds.h"

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"


namespace ControlKinds {

namespace {

template <class T>
TControl* MakeOf(TComponent* owner)
{
    return new T(owner);
}

template <class T>
constexpr ControlKind KindOf()
{
    return { T::Kind, &MakeOf<T> };
}

constexpr ControlKind kKinds[] {
    KindOf<TButton>(),
    KindOf<TCheckBox>(),
    KindOf<TLabel>(),
    KindOf<TMemo>(),
    KindOf<TShape>(),
};

}

std::span<const ControlKind> Table()
{
    return kKinds;
}

Make Find(const QString& kind)
{
    for (const auto& [name, make] : kKinds) {
        if (kind == QLatin1String(name))
            return make;
    }
    return nullptr;
}

QStringList Names()
{
    QStringList names;
    for (const auto& kind : kKinds)
        names << QLatin1String(kind.name);
    return names;
}

}
