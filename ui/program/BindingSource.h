// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

// The source of a layout's binding to its window class (bind_layout): a function
// template <stem>Layout(form) that hands the layout's description, compiled in, with
// each control's field and each handler name's member function in the layout's order,
// after a static_assert for each that names the place in the layout and what the class
// must declare.
class BindingSource {
public:
    BindingSource(QString resource, const QString& stem);

    // Why no member of a class can have this name (a word of C++), or nothing.
    static QString NotAMember(const QString& name);
    // A control of the layout; place is "layout:line:column: name".
    void AddControl(const QString& name, const QString& kind, const QString& place);
    // A handler the layout names for a notify or a mouse event, at place; false where
    // the name is none a class can declare. A name given twice is bound once.
    bool AddHandler(const QString& name, bool mouse, const QString& place);
    bool HasControl(const QString& name) const;
    // Whether the handlers are bound in this order, the description's: by name, and
    // whether each is a mouse handler.
    bool HandlersAre(const std::vector<std::pair<QString, bool>>& handlers) const;
    // The kinds the description numbers, in its order.
    void SetKinds(QStringList kinds) { kinds_ = std::move(kinds); }
    // The layout's description as the library's reader encodes it.
    void SetDescription(std::u16string units) { description_ = std::move(units); }

    QString Text() const;

private:
    struct Entry {
        QString name;
        QString kind; // a control's; for a handler "notify" or "mouse"
        QString place;
    };
    QString resource_;
    QString function_;
    std::vector<Entry> controls_;
    std::vector<Entry> handlers_;
    QStringList kinds_;
    std::u16string description_;
};
