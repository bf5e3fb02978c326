// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class TComponent;
class TControl;
class TForm;
class TWinControl;

// How to make a control of a kind a layout names; nullptr for a kind there is not.
using MakeControl = TControl* (*)(TComponent* owner);
using FindKind = MakeControl (*)(const QString& kind);

// Builds a window from its stored layout, a JSON object:
//   { "name": "Form1", <window properties>, "controls": [ { "name": "Button1",
//     "kind": "TButton", <control properties> }, ... ] }
// Events are wired by handler name; every control needs a field of the window class
// of its kind, and every field a control. Whatever cannot be honoured throws
// ELayoutError with one line naming the file and the place.
class LayoutReader {
public:
    LayoutReader(TWinControl& window, FindKind kinds, const HandlerTable& handlers,
        const std::vector<FieldBinding>& fields, QString file);
    // Binds no fields: for a layout checked while its program is built, whose fields
    // the compiler checks, or previewed without its program.
    LayoutReader(TWinControl& window, FindKind kinds, const HandlerTable& handlers, QString file);
    void Read(const QByteArray& data);

private:
    void ReadControl(const QJsonObject& stored, qsizetype index);
    void ReadProperties(TComponent& component, const QJsonObject& stored, const QString& place,
        std::initializer_list<QStringView> skip);
    void BindFields();
    [[noreturn]] void Fail(const QString& place, const QString& message) const;

    TWinControl& window_;
    FindKind kinds_;
    const HandlerTable& handlers_;
    const std::vector<FieldBinding>* fields_;
    QString file_;
};

// Builds a window from layout data; file names it in messages. Windows load their own
// layout; this is for tests that build a window from layouts of their own.
void ReadLayout(TForm& form, const QByteArray& data, const QString& file);
// Builds a window from layout data without its window class, as a preview of the layout
// does: every handler name stands for one that does nothing, and no control needs a
// field. Everything else is checked as for a program, with the same messages.
void ReadLayoutAlone(TForm& form, const QByteArray& data, const QString& file);
