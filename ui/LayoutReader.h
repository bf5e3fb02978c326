// SPDX-License-Identifier: MIT
#pragma once

#include "HandlerTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class TComponent;
class TWinControl;

// A field of a window class, to be bound to the control of its name.
struct FieldBinding {
    QString name;
    QString kind;
    // Stores the control in the field; false when the control is not of the field's kind.
    std::function<bool(TComponent*)> bind;
};

// Builds a window from its stored layout, a JSON object:
//   { "name": "Form1", <window properties>, "controls": [ { "name": "Button1",
//     "kind": "TButton", <control properties> }, ... ] }
// Events are wired by handler name; every control needs a field of the window class
// of its kind, and every field a control. Whatever cannot be honoured throws
// ELayoutError with one line naming the file and the place.
class LayoutReader {
public:
    LayoutReader(TWinControl& window, const HandlerTable& handlers, const std::vector<FieldBinding>& fields,
        QString file);
    void Read(const QByteArray& data);

private:
    void ReadControl(const QJsonObject& stored, qsizetype index);
    void ReadProperties(TComponent& component, const QJsonObject& stored, const QString& place,
        std::initializer_list<QStringView> skip);
    void BindFields();
    [[noreturn]] void Fail(const QString& place, const QString& message) const;

    TWinControl& window_;
    const HandlerTable& handlers_;
    const std::vector<FieldBinding>& fields_;
    QString file_;
};
