// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Events.h"
#include "ui/core/StoredValue.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class LayoutValue;
class TComponent;

// What the reference of stored layouts says of a property: how its value is written,
// the value it has while a layout leaves it out (as a layout writes it; nullptr where
// each kind has its own, which the reference reads off a new control), and what it does.
struct PropertyDoc {
    const char* type;
    const char* byDefault;
    const char* what;
};

// One property a class of component keeps in stored layouts: its name there, how its
// stored value is read and checked, how the value read is set on the component (nullptr
// for a value only checked), and what the reference says of it. An event's value names
// a handler, which must have the signature `handler`.
struct StoredProperty {
    const char* name;
    StoredValue (*read)(const LayoutValue& value);
    void (*apply)(TComponent& component, const StoredValue& value);
    PropertyDoc doc;
    const char* handler { nullptr };
};

// The signature of the handlers an event of this type takes; nullptr for a value that
// is not an event.
template <class Value>
inline constexpr const char* kHandlerSignature = nullptr;
template <>
inline constexpr const char* kHandlerSignature<TNotifyEvent> = "void (TObject* Sender)";
template <>
inline constexpr const char* kHandlerSignature<TMouseEvent>
    = "void (TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)";

// The property `name` of class C, read from the layout by Read (a member of LayoutValue
// or a function of one) and set by Write (a setter, or an event field of C).
template <class C, auto Read, auto Write>
StoredProperty Stored(const char* name, PropertyDoc doc)
{
    using Value = std::invoke_result_t<decltype(Read), const LayoutValue&>;
    static_assert(!kHandlerSignature<Value>, "an event is documented by what it reports alone");
    // An enumeration is kept as its number.
    using Kept = std::conditional_t<std::is_enum_v<Value>, int, Value>;
    return { name, [](const LayoutValue& value) { return StoredValue(Kept(std::invoke(Read, value))); },
        [](TComponent& component, const StoredValue& value) {
            auto& object = static_cast<C&>(component);
            const Value typed = Value(std::get<Kept>(value));
            if constexpr (std::is_member_object_pointer_v<decltype(Write)>)
                object.*Write = typed;
            else
                std::invoke(Write, object, typed);
        },
        doc };
}

// The event `name` of class C: its handler, named by the layout and checked by Read, is
// set in the field Event.
template <class C, auto Read, auto Event>
StoredProperty Stored(const char* name, const char* what)
{
    using Value = std::invoke_result_t<decltype(Read), const LayoutValue&>;
    static_assert(kHandlerSignature<Value>, "a property that is not an event needs its type and default");
    // Generic, so that the value's class is complete where the table is made.
    return { name,
        [](const auto& value) {
            std::invoke(Read, value);
            return StoredValue(StoredHandler { value.String(), std::is_same_v<Value, TMouseEvent> });
        },
        [](TComponent& component, const StoredValue& value) {
            static_cast<C&>(component).*Event = std::get<Value>(value);
        },
        { "handler name", "none", what }, kHandlerSignature<Value> };
}

// The stored properties of a class: its own, then those of its base class.
class PropertyTable {
public:
    PropertyTable(const char* owner, const PropertyTable* base, std::initializer_list<StoredProperty> own)
        : owner_(owner)
        , base_(base)
        , own_(own)
    {
    }
    // The property of this name, or nullptr where neither the class nor its bases keep one.
    const StoredProperty* Find(const QString& name) const;
    // The same with its place among the class's properties, own first, for At; -1 for none.
    int IndexOf(const QString& name) const;
    const StoredProperty& At(int index) const;

    // The class that lists the properties of this table, its base's table and its own.
    const char* Owner() const { return owner_; }
    const PropertyTable* Base() const { return base_; }
    const std::vector<StoredProperty>& Own() const { return own_; }

private:
    const char* owner_;
    const PropertyTable* base_;
    std::vector<StoredProperty> own_;
};

// The properties a layout may store for the component: for the reference of stored layouts.
const PropertyTable& StoredPropertiesOf(const TComponent& component);
