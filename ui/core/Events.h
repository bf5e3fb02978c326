// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Object.h"

#include <QFlags>

#include <memory>

// A handler bound to the object it runs on. Names compares the handler alone, whatever
// object it is bound to, so a program can ask which of its handlers a control
// currently has and swap it.
template <typename... Args>
class TMethod {
public:
    TMethod() = default;

    template <class C>
    TMethod(C* object, void (C::*handler)(Args...))
        : bound_(std::make_shared<const Bound<C>>(object, handler))
    {
    }

    explicit operator bool() const { return bool(bound_); }
    void operator()(Args... args) const
    {
        if (bound_)
            bound_->Call(args...);
    }

    template <class C>
    bool Names(void (C::*handler)(Args...)) const
    {
        auto* bound = dynamic_cast<const Bound<C>*>(bound_.get());
        return bound && bound->handler == handler;
    }

    // The object the handler is bound to.
    const void* Data() const { return bound_ ? bound_->Object() : nullptr; }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Call(Args... args) const = 0;
        virtual const void* Object() const = 0;
    };

    // Keeps the member pointer with its class, so that Names compares handlers only
    // with handlers of the same class, by the language's own member-pointer equality.
    template <class C>
    struct Bound final : Binding {
        Bound(C* object, void (C::*handler)(Args...))
            : object(object)
            , handler(handler)
        {
        }
        void Call(Args... args) const override { (object->*handler)(args...); }
        const void* Object() const override { return object; }

        C* object;
        void (C::*handler)(Args...);
    };

    std::shared_ptr<const Binding> bound_;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

enum TShiftFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using TShiftState = QFlags<TShiftFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

using TNotifyEvent = TMethod<TObject*>;
using TMouseEvent = TMethod<TObject*, TMouseButton, TShiftState, int, int>;
