// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class LayoutValue;
class TComponent;

// One property a class of component keeps in stored layouts: its name there, and how
// its stored value is set on the component.
struct StoredProperty {
    const char* name;
    void (*store)(TComponent& component, const LayoutValue& value);
};

// The property `name` of class C, read from the layout by Read (a member of LayoutValue
// or a function of one) and set by Write (a setter, or an event field of C).
template <class C, auto Read, auto Write>
StoredProperty Stored(const char* name)
{
    return { name, [](TComponent& component, const LayoutValue& value) {
                auto& object = static_cast<C&>(component);
                if constexpr (std::is_member_object_pointer_v<decltype(Write)>)
                    object.*Write = std::invoke(Read, value);
                else
                    std::invoke(Write, object, std::invoke(Read, value));
            } };
}

// The stored properties of a class: its own, then those of its base class.
class PropertyTable {
public:
    PropertyTable(const PropertyTable* base, std::initializer_list<StoredProperty> own)
        : base_(base)
        , own_(own)
    {
    }
    // The property of this name, or nullptr where neither the class nor its bases keep one.
    const StoredProperty* Find(const QString& name) const;

private:
    const PropertyTable* base_;
    std::vector<StoredProperty> own_;
};
