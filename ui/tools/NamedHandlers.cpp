// SPDX-License-Identifier: MIT
#include "NamedHandlers.h"

#include "ui/controls/Form.h"
#include "ui/core/StoredProperties.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <utility>

namespace {

using Uses = std::map<std::pair<QString, QString>, QStringList>;

// The events of one stored component that name a handler; the component's own table
// tells which of its stored properties are events.
void NoteEvents(const TComponent& component, const QJsonObject& stored, Uses& uses)
{
    const PropertyTable& table = StoredPropertiesOf(component);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const StoredProperty* property = table.Find(it.key());
        if (property && property->handler && it.value().isString())
            uses[{ it.value().toString(), property->handler }].append(component.Name() + "." + it.key());
    }
}

}

QStringList NamedHandlers(const TForm& window, const QByteArray& layout)
{
    const QJsonObject root = QJsonDocument::fromJson(layout).object();
    Uses uses;
    NoteEvents(window, root, uses);
    for (const QJsonValue control : root.value("controls").toArray()) {
        const QJsonObject stored = control.toObject();
        if (const TComponent* component = window.FindComponent(stored.value("name").toString()))
            NoteEvents(*component, stored, uses);
    }
    QStringList lines;
    for (const auto& [handler, events] : uses) {
        // "void (TObject* Sender)" declares the handler with its name before the "(".
        const auto& [name, signature] = handler;
        const qsizetype open = signature.indexOf('(');
        lines.append(signature.left(open).trimmed() + " " + name + signature.mid(open) + ": " + events.join(", "));
    }
    return lines;
}
