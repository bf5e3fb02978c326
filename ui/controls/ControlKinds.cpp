// SPDX-License-Identifier: MIT
#include "ui/controls/ControlKinds.h"

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"

#include <utility>

namespace ControlKinds {

namespace {

template <class T>
TControl* MakeOf(TComponent* owner)
{
    return new T(owner);
}

template <class T>
constexpr std::pair<const char*, Make> KindOf()
{
    return { T::Kind, &MakeOf<T> };
}

constexpr std::pair<const char*, Make> kKinds[] {
    KindOf<TButton>(),
    KindOf<TCheckBox>(),
    KindOf<TLabel>(),
    KindOf<TMemo>(),
    KindOf<TShape>(),
};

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
        names << QLatin1String(kind.first);
    return names;
}

}
