// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class TComponent;
class TControl;

// The kinds of control a stored layout can name. Each class of control registers
// itself, in its header, so a program knows the kinds whose headers it includes.
namespace ControlKinds {

using Make = TControl* (*)(TComponent* owner);

// Registers a kind under the name layouts give it; returns true, to initialise a static.
bool Register(const char* kind, Make make);
// How to make a control of this kind, or nullptr for a kind nobody registered.
Make Find(const QString& kind);
// The kinds registered, in the order they were.
QStringList Names();

template <class T>
bool Register()
{
    return Register(T::Kind, [](TComponent* owner) -> TControl* { return new T(owner); });
}

}
