// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"
#include "ui/core/Events.h"

#include <QString>

#include <functional>
#include <memory>

// A stored layout with what a window class gives it: the field each control is stored
// in and the member function each handler name runs. A program's build writes the one
// for its layout (<layout>Layout.h, the function <layout>Layout(form)), from the layout
// alone, after asking the compiler whether the class declares each field and handler
// the layout names; the window's constructor hands it to LoadLayout.
class LayoutBinding {
public:
    // The layout at path, usually a resource (":/program/Form1.json").
    explicit LayoutBinding(const QString& path);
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

    QString Path() const;

private:
    friend class TForm;
    struct Private;

    void BindField(const char* name, const char* kind, std::function<bool(TComponent*)> bind);
    void PublishHandler(const char* name, TNotifyEvent handler);
    void PublishHandler(const char* name, TMouseEvent handler);

    std::unique_ptr<Private> d;
};
