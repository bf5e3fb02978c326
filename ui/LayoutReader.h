#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class TComponent;
class TForm;

// Builds a window from its stored layout, a JSON object:
//   { "name": "Form1", <window properties>, "controls": [ { "name": "Button1",
//     "kind": "TButton", <control properties> }, ... ] }
// Events are wired by handler name; every control needs a field of the window class
// of its kind, and every field a control. Whatever cannot be honoured throws
// ELayoutError with one line naming the file and the place.
class LayoutReader {
public:
    LayoutReader(TForm& form, QString file);
    void Read(const QByteArray& data);

private:
    void ReadControl(const QJsonObject& stored, const QString& place);
    void ReadProperties(TComponent& component, const QJsonObject& stored, const QString& place,
        const QStringList& skip);
    void BindFields();
    [[noreturn]] void Fail(const QString& place, const QString& message) const;

    TForm& form_;
    QString file_;
};
