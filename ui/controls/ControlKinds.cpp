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
TControl* Make(TComponent* owner)
{
    return new T(owner);
}

struct Kind {
    const char* name;
    ControlMaker make;
};

constexpr Kind kKinds[] = {
    { TButton::Kind, Make<TButton> },
    { TCheckBox::Kind, Make<TCheckBox> },
    { TLabel::Kind, Make<TLabel> },
    { TMemo::Kind, Make<TMemo> },
    { TShape::Kind, Make<TShape> },
};

}

ControlMaker Find(const QString& kind)
{
    for (const Kind& known : kKinds) {
        if (kind == QLatin1String(known.name))
            return known.make;
    }
    return nullptr;
}

QStringList Names()
{
    QStringList names;
    for (const Kind& known : kKinds)
        names << QLatin1String(known.name);
    return names;
}

}
