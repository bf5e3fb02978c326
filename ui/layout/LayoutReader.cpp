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
#include <unordered_set>

namespace {

// Line and column of a character offset, for parse errors.
QString LineAndColumn(const QByteArray& data, qsizetype offset)
{
    const QByteArray before = data.left(offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
    return QString("line %1, column %2").arg(line).arg(column);
}

QString ControlPlace(qsizetype index)
{
    return QString("controls[%1]").arg(index);
}

bool IsIdentifier(const QString& name)
{
    const auto ascii = [](QChar c, bool digitToo) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (digitToo && c >= '0' && c <= '9');
    };
    return !name.isEmpty() && ascii(name.front(), false)
        && std::all_of(name.begin(), name.end(), [&](QChar c) { return ascii(c, true); });
}

}

LayoutReader::LayoutReader(TWinControl& window, FindKind kinds, const HandlerTable& handlers,
    const std::vector<FieldBinding>& fields, QString file)
    : window_(window)
    , kinds_(kinds)
    , handlers_(handlers)
    , fields_(&fields)
    , file_(std::move(file))
{
}

LayoutReader::LayoutReader(TWinControl& window, FindKind kinds, const HandlerTable& handlers, QString file)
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

void LayoutReader::Read(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(LineAndColumn(data, error.offset), "not valid JSON: " + error.errorString());
    if (!document.isObject())
        Fail("top level", "the window must be a JSON object");
    const QJsonObject root = document.object();

    TComponent::Private::StartLoading(window_);
    const QJsonValue name = root.value("name");
    if (!name.isString() || !IsIdentifier(name.toString()))
        Fail("top level", "the window needs a \"name\" that is an identifier");
    window_.SetName(name.toString());
    ReadProperties(window_, root, window_.Name(), { u"name", u"controls" });

    const QJsonValue controls = root.value("controls");
    if (!controls.isUndefined() && !controls.isArray())
        Fail(window_.Name() + ".controls", "must be a list of controls");
    const QJsonArray list = controls.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isObject())
            Fail(ControlPlace(i), "a control must be a JSON object");
        ReadControl(list[i].toObject(), i);
    }

    if (fields_)
        BindFields();
    for (int i = 0; i < window_.ComponentCount(); ++i)
        TComponent::Private::Loaded(*window_.Components(i));
    TComponent::Private::Loaded(window_);
}

void LayoutReader::ReadControl(const QJsonObject& stored, qsizetype index)
{
    const QJsonValue name = stored.value("name");
    if (!name.isString() || !IsIdentifier(name.toString()))
        Fail(ControlPlace(index), "a control needs a \"name\" that is an identifier");
    const QString controlName = name.toString();
    if (window_.FindComponent(controlName) || controlName.compare(window_.Name(), Qt::CaseInsensitive) == 0)
        Fail(controlName, "a second control of this name");

    const QJsonValue kind = stored.value("kind");
    if (!kind.isString())
        Fail(controlName, "a control needs a \"kind\"");
    const MakeControl make = kinds_(kind.toString());
    if (!make)
        Fail(controlName, "unknown kind '" + kind.toString() + "'");

    TControl* control = make(&window_);
    TComponent::Private::StartLoading(*control);
    control->SetName(controlName);
    control->SetParent(&window_);
    ReadProperties(*control, stored, controlName, { u"name", u"kind" });
}

void LayoutReader::ReadProperties(TComponent& component, const QJsonObject& stored, const QString& place,
    std::initializer_list<QStringView> skip)
{
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QString key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        const LayoutValue value(it.value(), file_, place, key, handlers_);
        const StoredProperty* property = TComponent::Private::StoredProperties(component).Find(key);
        if (!property)
            value.Fail(component.ClassName() + " has no property '" + key + "'");
        property->store(component, value);
    }
}

void LayoutReader::BindFields()
{
    std::unordered_set<const TComponent*> bound;
    for (const auto& field : *fields_) {
        TComponent* control = window_.FindComponent(field.name);
        if (!control)
            Fail(field.name, "the window's field " + field.name + " (" + field.kind + ") has no control in the layout");
        if (!field.bind(control))
            Fail(field.name, "is a " + control->ClassName() + ", but the window's field is a " + field.kind);
        bound.insert(control);
    }
    for (int i = 0; i < window_.ComponentCount(); ++i) {
        if (!bound.contains(window_.Components(i)))
            Fail(window_.Components(i)->Name(), "no field of " + window_.ClassName() + " has this name");
    }
}
