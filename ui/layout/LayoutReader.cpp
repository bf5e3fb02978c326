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

LayoutReader::LayoutReader(const TWinControl& window, std::span<const ControlKind> kinds,
    const HandlerTable& handlers, const std::vector<FieldBinding>& fields, QString file)
    : window_(window)
    , kinds_(kinds)
    , handlers_(handlers)
    , fields_(&fields)
    , file_(std::move(file))
{
}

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
    std::vector<std::unique_ptr<TControl>> samples;
};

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
    reading.names.insert(layout.name.toCaseFolded());
    layout.window = ReadProperties(layout, TComponent::Private::StoredProperties(window_), window_.ClassName(), root,
        layout.name, { u"name", u"controls" });

    const QJsonValue controls = root.value("controls");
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
    const auto known = std::ranges::find_if(kinds_, [&](const ControlKind& k) { return kind.toString() == QLatin1String(k.name); });
    if (known == kinds_.end())
        Fail(controlName, "unknown kind '" + kind.toString() + "'");

    const int kindIndex = int(known - kinds_.begin());
    std::unique_ptr<TControl>& sample = reading.samples[kindIndex];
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
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QString key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end())
            continue;
        const LayoutValue value(it.value(), file_, place, key, handlers_);
        const int index = table.IndexOf(key);
        if (index < 0)
            value.Fail(owner + " has no property '" + key + "'");
        const StoredProperty& property = table.At(index);
        StoredValue read = property.read(value);
        if (!property.apply)
            continue;
        // Each handler name once, in the order the layout first gives it.
        if (auto* handler = std::get_if<StoredHandler>(&read)) {
            auto known = std::ranges::find_if(layout.handlers,
                [&](const StoredHandler& h) { return h.name == handler->name && h.mouse == handler->mouse; });
            if (known == layout.handlers.end())
                known = layout.handlers.insert(known, { handler->name, handler->mouse, int(layout.handlers.size()) });
            handler->index = known->index;
        }
        settings.push_back({ index, std::move(read) });
    }
    return settings;
}

void LayoutReader::CheckFields(const LayoutDescription& layout) const
{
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
        bound.insert(control->name);
    }
    for (const auto& control : layout.controls) {
        if (!bound.contains(control.name))
            Fail(control.name, "no field of " + window_.ClassName() + " has this name");
    }
}

namespace {

// The description's units: counts, indices and flags one unit each, numbers two
// (the low half first), texts their length and their UTF-16.
class Encoder {
public:
    void Unit(std::size_t unit) { units_ += char16_t(unit); }
    void Number(std::uint32_t number)
    {
        units_ += char16_t(number & 0xFFFF);
        units_ += char16_t(number >> 16);
    }
    void Text(const QString& text)
    {
        Number(std::uint32_t(text.size()));
        units_.append(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    }
    void Value(const StoredValue& value)
    {
        Unit(value.index());
        std::visit(*this, value);
    }
    void operator()(std::monostate) { }
    void operator()(bool value) { Unit(value); }
    void operator()(int value) { Number(std::uint32_t(value)); }
    void operator()(TColor value) { Number(value); }
    void operator()(const QString& value) { Text(value); }
    void operator()(const QStringList& value)
    {
        Number(std::uint32_t(value.size()));
        for (const QString& text : value)
            Text(text);
    }
    void operator()(const TFont& value)
    {
        Text(value.Name);
        Number(std::uint32_t(value.Height));
        Number(value.Color);
        Number(std::uint32_t(value.Style));
    }
    void operator()(const StoredMembers& value)
    {
        Unit(value.size());
        for (const auto& [member, number] : value) {
            Text(member);
            Number(number);
        }
    }
    void operator()(const StoredHandler& value) { Unit(std::size_t(value.index) * 2 + value.mouse); }
    // The events themselves are set only, never read.
    void operator()(const TNotifyEvent&) { }
    void operator()(const TMouseEvent&) { }
    void Settings(const std::vector<LayoutDescription::Setting>& settings)
    {
        Unit(settings.size());
        for (const auto& setting : settings) {
            Unit(std::size_t(setting.property));
            Value(setting.value);
        }
    }
    std::u16string Units() && { return std::move(units_); }

private:
    std::u16string units_;
};

class Decoder {
public:
    Decoder(std::u16string_view units, std::span<const HandlerTable::Handler> handlers, bool lasting)
        : at_(units.data())
        , handlers_(handlers)
        , lasting_(lasting)
    {
    }
    std::size_t Unit() { return *at_++; }
    std::uint32_t Number()
    {
        const std::uint32_t number = std::uint32_t(at_[0]) | std::uint32_t(at_[1]) << 16;
        at_ += 2;
        return number;
    }
    QString Text()
    {
        const qsizetype size = Number();
        const auto* chars = reinterpret_cast<const QChar*>(at_);
        at_ += size;
        return lasting_ ? QString::fromRawData(chars, size) : QString(chars, size);
    }
    // The value as its setter takes it; a handler's index becomes its event.
    StoredValue Value()
    {
        switch (Unit()) {
        case 1: return bool(Unit());
        case 2: return int(Number());
        case 3: return TColor(Number());
        case 4: return Text();
        case 5: {
            QStringList texts;
            for (std::uint32_t n = Number(); n > 0; --n)
                texts << Text();
            return texts;
        }
        case 6: {
            TFont font;
            font.Name = Text();
            font.Height = int(Number());
            font.Color = Number();
            font.Style = int(Number());
            return font;
        }
        case 7: {
            StoredMembers members;
            for (std::size_t n = Unit(); n > 0; --n) {
                QString member = Text();
                members.emplace_back(std::move(member), Number());
            }
            return members;
        }
        case 8: {
            // A binding may give fewer handlers than the layout names: the rest run nothing.
            const std::size_t handler = Unit();
            if (handler / 2 < handlers_.size())
                return std::visit([](const auto& event) { return StoredValue(event); }, handlers_[handler / 2]);
            return handler % 2 ? StoredValue(TMouseEvent()) : StoredValue(TNotifyEvent());
        }
        }
        return {};
    }
    void Settings(TComponent& component)
    {
        const PropertyTable& table = TComponent::Private::StoredProperties(component);
        for (std::size_t n = Unit(); n > 0; --n) {
            const StoredProperty& property = table.At(int(Unit()));
            property.apply(component, Value());
        }
    }

private:
    const char16_t* at_;
    std::span<const HandlerTable::Handler> handlers_;
    bool lasting_;
};

static_assert(std::is_same_v<std::variant_alternative_t<8, StoredValue>, StoredHandler>,
    "the units name each value by its place in StoredValue");

}

std::u16string EncodeLayout(const LayoutDescription& layout)
{
    Encoder encoder;
    encoder.Text(layout.name);
    encoder.Settings(layout.window);
    encoder.Number(std::uint32_t(layout.controls.size()));
    for (const auto& control : layout.controls) {
        encoder.Unit(std::size_t(control.kind));
        encoder.Text(control.name);
        encoder.Settings(control.settings);
    }
    return std::move(encoder).Units();
}

void ApplyLayout(TWinControl& window, std::u16string_view description, std::span<const ControlKind> kinds,
    std::span<const HandlerTable::Handler> handlers, const std::function<void(std::span<TControl* const>)>& bind,
    bool lasting)
{
    Decoder units(description, handlers, lasting);
    TComponent::Private::StartLoading(window);
    window.SetName(units.Text());
    units.Settings(window);
    std::vector<TControl*> made(units.Number());
    for (TControl*& control : made) {
        control = kinds[units.Unit()].make(&window);
        TComponent::Private::StartLoading(*control);
        control->SetName(units.Text());
        control->SetParent(&window);
        units.Settings(*control);
    }
    bind(made);
    for (int i = 0; i < window.ComponentCount(); ++i)
        TComponent::Private::Loaded(*window.Components(i));
    TComponent::Private::Loaded(window);
}
