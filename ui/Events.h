#pragma once

#include "Object.h"

#include <QFlags>

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

// A handler bound to the object it runs on. Two events compare equal by handler
// alone (Names, SameHandler), whatever object each is bound to, so a program can
// ask which of its handlers a control currently has and swap it.
template <typename... Args>
class TMethod {
public:
    TMethod() = default;

    template <class C>
    TMethod(C* object, void (C::*handler)(Args...))
        : data_(object)
        , code_(CodeOf(handler))
        , call_([object, handler](Args... args) { (object->*handler)(args...); })
    {
    }

    explicit operator bool() const { return bool(call_); }
    void operator()(Args... args) const
    {
        if (call_)
            call_(args...);
    }

    template <class C>
    bool Names(void (C::*handler)(Args...)) const { return call_ && code_ == CodeOf(handler); }
    bool SameHandler(const TMethod& other) const { return code_ == other.code_; }

    // The object the handler is bound to.
    const void* Data() const { return data_; }

private:
    struct Code {
        std::type_index cls { typeid(void) };
        std::array<unsigned char, 2 * sizeof(void*)> bytes {};
        bool operator==(const Code&) const = default;
    };

    template <class C>
    static Code CodeOf(void (C::*handler)(Args...))
    {
        static_assert(sizeof(handler) <= sizeof(Code::bytes));
        Code code { typeid(C) };
        std::memcpy(code.bytes.data(), &handler, sizeof(handler));
        return code;
    }

    const void* data_ { nullptr };
    Code code_ {};
    std::function<void(Args...)> call_;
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
