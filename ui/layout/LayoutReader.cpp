// SPDX-License-Identifier: MIT
#include "ui/layout/LayoutReader.h"

#include "ui/core/Component_p.h"
#include "ui/core/Control.h"
#include "ui/core/LayoutError.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// Line and column of a character offset, for parse errors.
QString LineAndColumn(const QByteArray& data, qsizetype offset)
{
    // The offset counts bytes, and so does the column. With offset 5 and a line break at byte 1,
    // the line is 2 and the column 5 - 2 + 1 = 4. Without a line break lastIndexOf gives -1, and
    // the column is the offset plus 1.
    const QByteArray before = data.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QString("line %1, column %2").arg(line).arg(column);
}

// Names a control by its position, for messages about one whose own name is not yet known to be
// usable.
QString ControlPlace(qsizetype index)
{
    return QString("controls[%1]").arg(index);
}

// ASCII only, with digits allowed after the first character: "Button1" passes, "1Button" and an
// empty name do not.
bool IsIdentifier(const QString& name)
{
    const auto ascii = [](QChar c, bool digitToo) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (digitToo && c >= '0' && c <= '9');
    };
    return !name.isEmpty() && ascii(name.front(), false)
        && std::all_of(name.begin(), name.end(), [&](QChar c) { return ascii(c, true); });
}

}

// The window, the handlers and the fields are kept by reference or pointer and the kinds as a
// span, so all of them must outlive the reader.
LayoutReader::LayoutReader(const TWinControl& window, std::span<const ControlKind> kinds,
    const HandlerTable& handlers, const std::vector<FieldBinding>& fields, QString file)
    : window_(window)
    , kinds_(kinds)
    , handlers_(handlers)
    , fields_(&fields)
    , file_(std::move(file))
{
}

// The null fields_ is what makes Read leave out CheckFields.
LayoutReader::LayoutReader(const TWinControl& window, std::span<const ControlKind> kinds,
    const HandlerTable& handlers, QString file)
    : window_(window)
    , kinds_(kinds)
    , handlers_(handlers)
    , fields_(nullptr)
    , file_(std::move(file))
{
}

void LayoutReader::Fail(const QString& place, const QString& message) const
{
    throw ELayoutError(file_ + ": " + place + ": " + message);
}

// The description so far, the case-folded names it has given, and a control of each
// kind met, which tells its class's table.
struct LayoutReader::Reading {
    LayoutDescription layout;
    std::unordered_set<QString> names;
    // One slot for each entry of kinds_, at the same index, empty until ReadControl meets that
    // kind.
    std::vector<std::unique_ptr<TControl>> samples;
};

// Takes the window's name first, since later messages use it as the place, then the window's
// properties and the controls in list order. The fields come last because they are compared with
// the complete list of controls.
LayoutDescription LayoutReader::Read(const QByteArray& data) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(LineAndColumn(data, error.offset), "not valid JSON: " + error.errorString());
    if (!document.isObject())
        Fail("top level", "the window must be a JSON object");
    const QJsonObject root = document.object();

    Reading reading;
    reading.samples.resize(kinds_.size());
    LayoutDescription& layout = reading.layout;
    const QJsonValue name = root.value("name");
    if (!name.isString() || !IsIdentifier(name.toString()))
        Fail("top level", "the window needs a \"name\" that is an identifier");
    layout.name = name.toString();
    // The window's name goes into the same set as the controls' names, so a control called "form1"
    // in a window "Form1" is rejected as a second one.
    reading.names.insert(layout.name.toCaseFolded());
    layout.window = ReadProperties(layout, TComponent::Private::StoredProperties(window_), window_.ClassName(), root,
        layout.name, { u"name", u"controls" });

    const QJsonValue controls = root.value("controls");
    // A missing list is undefined and means no controls, as toArray then gives an empty array. A
    // stored null is neither undefined nor an array, and is rejected.
    if (!controls.isUndefined() && !controls.isArray())
        Fail(layout.name + ".controls", "must be a list of controls");
    const QJsonArray list = controls.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            Fail(ControlPlace(i), "a control must be a JSON object");
        ReadControl(reading, list[i].toObject(), i);
    }
    if (fields_)
        CheckFields(layout);
    // Moved explicitly, because a member of a local variable would otherwise be copied on return.
    return std::move(reading.layout);
}

void LayoutReader::ReadControl(Reading& reading, const QJsonObject& stored, qsizetype index) const
{
    LayoutDescription& layout = reading.layout;
    const QJsonValue name = stored.value("name");
    if (!name.isString() || !IsIdentifier(name.toString()))
        Fail(ControlPlace(index), "a control needs a \"name\" that is an identifier");
    const QString controlName = name.toString();
    // Names are one whatever their case, as FindComponent finds them.
    if (!reading.names.insert(controlName.toCaseFolded()).second)
        Fail(controlName, "a second control of this name");

    const QJsonValue kind = stored.value("kind");
    if (!kind.isString())
        Fail(controlName, "a control needs a \"kind\"");
    // Kind names are compared exactly, case included, unlike the names of controls.
    const auto known = std::ranges::find_if(kinds_, [&](const ControlKind& k) { return kind.toString() == QLatin1String(k.name); });
    if (known == kinds_.end())
        Fail(controlName, "unknown kind '" + kind.toString() + "'");

    const int kindIndex = int(known - kinds_.begin());
    std::unique_ptr<TControl>& sample = reading.samples[kindIndex];
    // Made without an owner, only to give its class's property table and name. It is kept for
    // later controls of the kind and deleted with the Reading.
    if (!sample)
        sample.reset(known->make(nullptr));
    LayoutDescription::Control control { kindIndex, controlName, {} };
    control.settings = ReadProperties(layout, TComponent::Private::StoredProperties(*sample), sample->ClassName(),
        stored, controlName, { u"name", u"kind" });
    layout.controls.push_back(std::move(control));
}

std::vector<LayoutDescription::Setting> LayoutReader::ReadProperties(LayoutDescription& layout,
    const PropertyTable& table, const QString& owner, const QJsonObject& stored, const QString& place,
    std::initializer_list<QStringView> skip) const
{
    std::vector<LayoutDescription::Setting> settings;
    // QJsonObject goes through its keys in sorted order, so the settings, and the handler names
    // found among them, follow that order and not the one in the text.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QString key = it.key();
        // The caller reads these keys itself, so they are not looked up as properties.
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        const LayoutValue value(it.value(), file_, place, key, handlers_);
        const int index = table.IndexOf(key);
        if (index < 0)
            value.Fail(owner + " has no property '" + key + "'");
        const StoredProperty& property = table.At(index);
        // Read even where there is no apply: the value is still checked and may throw, though no
        // setting is kept.
        StoredValue read = property.read(value);
        if (!property.apply)
            continue;
        // Each handler name once, in the order the layout first gives it.
        if (auto* handler = std::get_if<StoredHandler>(&read)) {
            // The name and the mouse flag together make an entry, so one name used for both types
            // of event would get two.
            auto known = std::ranges::find_if(layout.handlers,
                [&](const StoredHandler& h) { return h.name == handler->name && h.mouse == handler->mouse; });
            // The index is the size before the insertion, so the third entry gets 2. known is
            // assigned anew because the insertion may move the list's storage.
            if (known == layout.handlers.end())
                known = layout.handlers.insert(known, { handler->name, handler->mouse, int(layout.handlers.size()) });
            handler->index = known->index;
        }
        settings.push_back({ index, std::move(read) });
    }
    return settings;
}

// Checks both directions: first that each field finds a control of its kind, then that each
// control was found by some field.
void LayoutReader::CheckFields(const LayoutDescription& layout) const
{
    // Keyed by case-folded name, which ReadControl has already made unique. The pointers lead into
    // layout.controls, which must not change while they are in use.
    std::unordered_map<QString, const LayoutDescription::Control*> byName;
    for (const auto& control : layout.controls)
        byName.emplace(control.name.toCaseFolded(), &control);
    std::unordered_set<QString> bound;
    for (const auto& field : *fields_) {
        const auto found = byName.find(field.name.toCaseFolded());
        if (found == byName.end())
            Fail(field.name, "the window's field " + field.name + " (" + field.kind + ") has no control in the layout");
        const LayoutDescription::Control* control = found->second;
        const QString kind = QLatin1String(kinds_[control->kind].name);
        if (kind != field.kind)
            Fail(field.name, "is a " + kind + ", but the window's field is a " + field.kind);
        // Takes the control's own spelling rather than the field's, since the loop below looks it
        // up by control.name: a field "button1" still covers the control "Button1".
        bound.insert(control->name);
    }
    for (const auto& control : layout.controls) {
        if (!bound.contains(control.name))
            Fail(control.name, "no field of " + window_.ClassName() + " has this name");
    }
}
