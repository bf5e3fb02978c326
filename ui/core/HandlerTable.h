// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Events.h"

#include <QString>

#include <functional>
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

    // A layout read without its window class (checked while its program is built, or
    // previewed): every handler name is taken, and told to note with the event it is
    // given to (true for a mouse event) and its place; the event itself does nothing.
    using Note = std::function<void(const QString& name, bool mouse, const QString& place)>;
    void TakeEvery(Note note) { note_ = std::move(note); }
    const Note& Taking() const { return note_; }

private:
    std::map<QString, Handler> handlers_;
    Note note_;
};
