// SPDX-License-Identifier: MIT
#include "ui/layout/LayoutDescription.h"

#include "ui/core/Component_p.h"
#include "ui/core/Control.h"
#include "ui/core/StoredProperties.h"

namespace {

// The description's units: counts, indices and flags one unit each, numbers two
// (the low half first), texts their length and their UTF-16.
class Encoder {
public:
    // Keeps the low 16 bits only, so what is written this way must stay below 65536; Number takes
    // what may be larger.
    void Unit(std::size_t unit) { units_ += char16_t(unit); }
    void Number(std::uint32_t number)
    {
        // A font height of -12 is 0xFFFFFFF4 as unsigned and goes out as 0xFFF4, 0xFFFF. The
        // decoder joins the halves, and its cast to int brings the sign back.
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
        // The alternative's index goes first as a tag, then the content through the matching
        // operator(). Decoder::Value switches on these same numbers, so reordering StoredValue
        // means changing its cases too.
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
    // The name is not written, only its index with the mouse flag in the lowest bit: index 3 of a
    // mouse event gives 7, which the decoder splits into 7 / 2 = 3 and 7 % 2 = 1.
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
    // Moves the units out, so it can be called only on an encoder that is given up.
    std::u16string Units() && { return std::move(units_); }

private:
    std::u16string units_;
};

// Reads back what Encoder wrote, in the same order, through one cursor that each read moves on. It
// keeps no end, so the units must be a whole description as EncodeLayout makes it.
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
        // fromRawData points into the units without copying, so a lasting description must outlive
        // the strings made from it.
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
                // Read in a statement of its own: as two arguments of one call, the name and the
                // number could be read in either order.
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
            // The flag still picks the type of the empty event, because the property's apply takes
            // exactly that type out of the variant.
            return handler % 2 ? StoredValue(TMouseEvent()) : StoredValue(TNotifyEvent());
        }
        }
        // Tag 0 ends here: a monostate writes nothing after its tag.
        return {};
    }
    void Settings(TComponent& component)
    {
        // Property indices count through this table, so it must list the same properties in the
        // same order as the one the layout was read with.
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

// ApplyLayout reads exactly this sequence, so the two change together. The handler names are left
// out: whoever calls ApplyLayout must pass the events in the order of layout.handlers.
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

void ApplyLayout(TWinControl& window, std::u16string_view description, std::span<const MakeControl> kinds,
    std::span<const HandlerTable::Handler> handlers, const std::function<void(std::span<TControl* const>)>& bind,
    bool lasting)
{
    Decoder units(description, handlers, lasting);
    // Loading starts before the first property is set and ends only when all controls are made and
    // bound.
    TComponent::Private::StartLoading(window);
    window.SetName(units.Text());
    units.Settings(window);
    std::vector<TControl*> made(units.Number());
    for (TControl*& control : made) {
        // The kind is a place in kinds, so this must be the list, in the same order, that the
        // reader was given.
        control = kinds[units.Unit()](&window);
        TComponent::Private::StartLoading(*control);
        control->SetName(units.Text());
        control->SetParent(&window);
        units.Settings(*control);
    }
    // Runs while the components are still loading, so the controls are handed over before any
    // Loaded call.
    bind(made);
    // Goes over the window's components rather than over made, and asks for the count anew each
    // round.
    for (int i = 0; i < window.ComponentCount(); ++i)
        TComponent::Private::Loaded(*window.Components(i));
    TComponent::Private::Loaded(window);
}
