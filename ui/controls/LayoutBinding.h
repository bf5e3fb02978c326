// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"
#include "ui/core/Events.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

class TControl;

// A stored layout with what a window class gives it: the field each control is stored
// in and the member function each handler name runs. A program's build writes the one
// for its layout (<layout>Layout.h, the function <layout>Layout(form)): the layout read
// and checked while the program is built, compiled in, after asking the compiler
// whether the class declares each field and handler the layout names; the window's
// constructor hands it to LoadLayout, which reads no file.
class LayoutBinding {
public:
    // How a compiled-in layout makes a control of a kind it names.
    using MakeControl = TControl* (*)(TComponent* owner);
    template <class T>
    static TControl* Make(TComponent* owner)
    {
        return new T(owner);
    }

    // The layout at path, usually a resource (":/program/Form1.json"), read when loaded.
    explicit LayoutBinding(const QString& path);
    // The layout as its program's build read it: its description, compiled in, of
    // size units, lasting as long as the program; path names the layout read. kinds
    // makes the kinds it names, in the order its description numbers them.
    LayoutBinding(const QString& path, const char16_t* description, std::size_t size,
        std::span<const MakeControl> kinds);
    LayoutBinding(LayoutBinding&&) noexcept;
    ~LayoutBinding();

    // The control of this name, of the field's kind T, is stored in field.
    template <class T>
    void Field(const char* name, T*& field)
    {
        BindField(name, T::Kind, [&field](TComponent* control) {
            field = dynamic_cast<T*>(control);
            return field != nullptr;
        });
    }

    // The handler name runs handler on object: a notify or a mouse handler.
    template <class C, typename... Args>
    void Handler(const char* name, C& object, void (C::*handler)(Args...))
    {
        PublishHandler(name, TMethod<Args...>(&object, handler));
    }

    // For a compiled-in layout: the next of its controls, in the layout's order, is
    // stored in field...
    template <class T>
    void Field(T*& field)
    {
        BindField([&field](TComponent* control) {
            field = dynamic_cast<T*>(control);
            return field != nullptr;
        });
    }
    // ...and the next of its handler names, in the order the layout first gives each,
    // runs handler on object.
    template <class C, typename... Args>
    void Handler(C& object, void (C::*handler)(Args...))
    {
        PublishHandler(TMethod<Args...>(&object, handler));
    }

    QString Path() const;

private:
    friend class TForm;
    struct Private;

    void BindField(const char* name, const char* kind, std::function<bool(TComponent*)> bind);
    void PublishHandler(const char* name, TNotifyEvent handler);
    void PublishHandler(const char* name, TMouseEvent handler);
    void BindField(std::function<bool(TComponent*)> bind);
    void PublishHandler(TNotifyEvent handler);
    void PublishHandler(TMouseEvent handler);

    std::unique_ptr<Private> d;
};
