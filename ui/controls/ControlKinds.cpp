// SPDX-License-Identifier: MIT
#include "ui/controls/ControlKinds.h"

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutBinding.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"

namespace ControlKinds {

namespace {

// Every control class, each in one place, made as a compiled-in layout makes it.
template <class... T>
struct Kinds {
    // Both arrays expand the same class list, so entry i of kMakers makes the kind named in entry
    // i of kTable; a class added to Library joins both.
    static constexpr ControlKind kTable[] { { T::Kind, &LayoutBinding::Make<T> }... };
    static constexpr MakeControl kMakers[] { &LayoutBinding::Make<T>... };
};
using Library = Kinds<TButton, TCheckBox, TLabel, TMemo, TShape>;

}

std::span<const MakeControl> Makers()
{
    // The span views a static array, so it stays valid for the whole run.
    return Library::kMakers;
}

std::span<const ControlKind> Table()
{
    return Library::kTable;
}

MakeControl Find(const QString& kind)
{
    for (const auto& [name, make] : Library::kTable) {
        // The match is exact and case-sensitive: "TButton" finds its maker, "tbutton" ends in
        // nullptr.
        if (kind == QLatin1String(name))
            return make;
    }
    return nullptr;
}

QStringList Names()
{
    QStringList names;
    for (const auto& kind : Library::kTable)
        names << QLatin1String(kind.name);
    return names;
}

}
