// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Color.h"
#include "ui/core/Events.h"
#include "ui/core/Font.h"
#include "ui/core/HandlerTable.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

// One stored value being read from a layout, with the place it stands at, so that
// every rejection names the file and the place. Handlers are looked up by name in
// the table of the window class the layout is read for.
class LayoutValue {
public:
    LayoutValue(QJsonValue value, QString file, QString place, const HandlerTable& handlers);
    // The value of `key` in what stands at `place`; the two are joined only for a message.
    LayoutValue(QJsonValue value, QString file, QString place, QString key, const HandlerTable& handlers);

    int Int(int min, int max) const;
    bool Bool() const;
    QString String() const;
    QStringList Strings() const;
    TColor Color() const;
    TNotifyEvent NotifyEvent() const;
    TMouseEvent MouseEvent() const;
    // A font, stored as an object of its members: {"Name": "Arial", "Height": -12, ...}.
    TFont Font() const;

    // An enumeration stored by its name, e.g. "stCircle".
    template <typename E>
    E Enum(std::initializer_list<std::pair<const char*, E>> names) const
    {
        const QString name = String();
        for (const auto& [known, value] : names) {
            if (name == QLatin1String(known))
                return value;
        }
        Fail("unknown value '" + name + "'");
    }

    // Visits the members of a stored object, such as a Font.
    void ForEachMember(const std::function<void(const QString&, const LayoutValue&)>& read) const;

    [[noreturn]] void Fail(const QString& message) const;

private:
    template <class Event>
    Event HandlerOf(const char* mismatch) const;
    QString Place() const;

    QJsonValue value_;
    QString file_;
    QString place_;
    QString key_;
    const HandlerTable* handlers_;
};
