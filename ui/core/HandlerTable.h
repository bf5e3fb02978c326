// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Events.h"

#include <QString>

#include <map>
#include <variant>

// The handlers a window class publishes by name, for its stored layout to wire to
// the controls' events.
class HandlerTable {
public:
    using Handler = std::variant<TNotifyEvent, TMouseEvent>;

    void Publish(const QString& name, Handler handler) { handlers_[name] = std::move(handler); }
    template <class C, typename... Args>
    void Publish(const QString& name, C* object, void (C::*handler)(Args...))
    {
        Publish(name, TMethod<Args...>(object, handler));
    }

    // The handler published under this name, or nullptr.
    const Handler* Find(const QString& name) const
    {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }

    // For a layout read without its program (a preview): a name published nowhere then
    // stands for a handler that does nothing, of whatever type the event asks for.
    void TakeEveryName() { takesEveryName_ = true; }
    bool TakesEveryName() const { return takesEveryName_; }

private:
    std::map<QString, Handler> handlers_;
    bool takesEveryName_ { false };
};
