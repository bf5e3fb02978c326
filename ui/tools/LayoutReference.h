// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <vector>

// The reference of stored layouts, read off the library itself: the kinds registered,
// their property tables, and the messages the reader gives bad layouts. Needs the
// application object.
namespace LayoutReference {

// A property or event as the reference lists it. An event's type is "handler name"
// and `handler` the signature its handler must have; a property's is empty.
struct Row {
    QString name;
    QString type;
    QString byDefault;
    QString what;
    QString from;
    QString handler;
};

// The window, or a kind of control, with what a layout may store for it.
struct Kind {
    QString name;
    std::vector<Row> properties;
    std::vector<Row> events;
};

// The window first (TForm), then every kind registered, by name.
std::vector<Kind> Kinds();

// A bad layout, and the one line the reader stops it with.
struct Rejection {
    QString what;
    QString fragment;
    QString message;
};
std::vector<Rejection> Rejections();

// The whole reference, in Markdown.
QString Markdown();

}
