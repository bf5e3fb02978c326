// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"
#include "ui/core/StoredValue.h"
#include "ui/layout/LayoutDescription.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

class PropertyTable;
class TComponent;
class TControl;
class TForm;
class TWinControl;

// A kind a layout may name, and how to make a control of it.
struct ControlKind {
    const char* name;
    MakeControl make;
};

// Reads a window's stored layout, a JSON object:
//   { "name": "Form1", <window properties>, "controls": [ { "name": "Button1",
//     "kind": "TButton", <control properties> }, ... ] }
// into its description. Every handler name must be one the window class publishes, of
// its event's signature, and every control needs a field of the window class of its
// kind, and every field a control. Whatever cannot be honoured throws ELayoutError with
// one line naming the file and the place; what is read has nothing left to fail.
class LayoutReader {
public:
    LayoutReader(const TWinControl& window, std::span<const ControlKind> kinds, const HandlerTable& handlers,
        const std::vector<FieldBinding>& fields, QString file);
    // Checks no fields: for a layout checked while its program is built, whose fields
    // the compiler checks, or previewed without its program.
    LayoutReader(const TWinControl& window, std::span<const ControlKind> kinds, const HandlerTable& handlers,
        QString file);
    LayoutDescription Read(const QByteArray& data) const;

private:
    struct Reading;
    void ReadControl(Reading& reading, const QJsonObject& stored, qsizetype index) const;
    std::vector<LayoutDescription::Setting> ReadProperties(LayoutDescription& layout, const PropertyTable& table,
        const QString& owner, const QJsonObject& stored, const QString& place,
        std::initializer_list<QStringView> skip) const;
    void CheckFields(const LayoutDescription& layout) const;
    [[noreturn]] void Fail(const QString& place, const QString& message) const;

    const TWinControl& window_;
    std::span<const ControlKind> kinds_;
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
