// SPDX-License-Identifier: MIT
#include "ui/core/LayoutValue.h"

#include "ui/core/ColorOnScreen.h"
#include "ui/core/LayoutError.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <type_traits>

// Turns a JSON value from a stored layout into a typed C++ value, or throws an ELayoutError naming
// the file and the place. The readers check the JSON type first, since Qt's own conversions would
// quietly give a default for a mismatch. Objects are walked by ForEachMember, which wraps a member
// in a LayoutValue of its own with the same file and handler table, so nested values report errors
// alike. The table is kept by address and must outlive the values that refer to it.
LayoutValue::LayoutValue(QJsonValue value, QString file, QString place, const HandlerTable& handlers)
    : value_(std::move(value))
    , file_(std::move(file))
    , place_(std::move(place))
    , handlers_(&handlers)
{
}

LayoutValue::LayoutValue(QJsonValue value, QString file, QString place, QString key, const HandlerTable& handlers)
    : value_(std::move(value))
    , file_(std::move(file))
    , place_(std::move(place))
    , key_(std::move(key))
    , handlers_(&handlers)
{
}

// Joined only when asked for: place "Panel1" with key "Font" gives "Panel1.Font", and the members
// of that object then extend it, as in "Panel1.Font.Height".
QString LayoutValue::Place() const
{
    return key_.isNull() ? place_ : place_ + "." + key_;
}

// Never returns: Color and HandlerOf end on it without a value, and the readers convert after it
// unguarded.
void LayoutValue::Fail(const QString& message) const
{
    throw ELayoutError(file_ + ": " + Place() + ": " + message);
}

int LayoutValue::Int(int min, int max) const
{
    // A whole number may be written with a fraction part of zero: 3.0 passes, 2.5 does not.
    const double number = value_.toDouble(std::nan(""));
    if (!value_.isDouble() || number != std::floor(number))
        Fail("expected a whole number");
    // The number as written, to its last digit: arg's six would show 16777216 as 1.67772e+07.
    if (number < min || number > max)
        Fail(QString("%1 is out of range %2..%3")
                .arg(QString::number(number, 'g', QLocale::FloatingPointShortest))
                .arg(min)
                .arg(max));
    // Converted only after the range check, because casting a double that int cannot hold is
    // undefined; 1e10 has been refused by now.
    return int(number);
}

bool LayoutValue::Bool() const
{
    if (!value_.isBool())
        Fail("expected true or false");
    return value_.toBool();
}

QString LayoutValue::String() const
{
    if (!value_.isString())
        Fail("expected a text in double quotes");
    return value_.toString();
}

QStringList LayoutValue::Strings() const
{
    if (!value_.isArray())
        Fail("expected a list of texts");
    QStringList strings;
    for (const QJsonValue& item : value_.toArray()) {
        if (!item.isString())
            Fail("expected a list of texts");
        strings << item.toString();
    }
    return strings;
}

TColor LayoutValue::Color() const
{
    if (value_.isDouble())
        return TColor(Int(0, 0x00FFFFFF));
    const QString name = String();
    if (auto color = ColorFromName(name))
        return *color;
    Fail("unknown colour '" + name + "'");
}

void LayoutValue::ForEachMember(const std::function<void(const QString&, const LayoutValue&)>& read) const
{
    if (!value_.isObject())
        Fail("expected a JSON object");
    // QJsonObject keeps its keys sorted, so "Height" is read before "Name" whatever their order in
    // the file.
    const QJsonObject object = value_.toObject();
    const QString place = Place();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        read(key, LayoutValue(it.value(), file_, place, key, *handlers_));
    }
}

template <class Event>
Event LayoutValue::HandlerOf(const char* mismatch) const
{
    const QString name = String();
    // While names are being noted there is no lookup, so an unknown name passes, but the value
    // must still be a text.
    if (const HandlerTable::Note& note = handlers_->Taking()) {
        note(name, std::is_same_v<Event, TMouseEvent>, Place());
        return Event();
    }
    const HandlerTable::Handler* handler = handlers_->Find(name);
    if (!handler)
        Fail("unknown handler '" + name + "'");
    // Null when the name is published for the other kind of event; mismatch then completes the
    // message.
    if (auto* event = std::get_if<Event>(handler))
        return *event;
    Fail("handler '" + name + "' " + mismatch);
}

TNotifyEvent LayoutValue::NotifyEvent() const
{
    return HandlerOf<TNotifyEvent>("does not take a click; it handles mouse presses");
}

TMouseEvent LayoutValue::MouseEvent() const
{
    return HandlerOf<TMouseEvent>("does not take a mouse press");
}

TFont LayoutValue::Font() const
{
    // Members left out keep TFont's defaults: {"Height": -13} alone still gives "MS Sans Serif" in
    // clWindowText.
    TFont font;
    ForEachMember([&font](const QString& key, const LayoutValue& value) {
        if (key == "Name")
            font.Name = value.String();
        else if (key == "Height")
            font.Height = value.Int(-1000, 1000);
        else if (key == "Color")
            font.Color = value.Color();
        // Qt's fonts cover all of Unicode, so a character set chooses nothing here;
        // only the names layouts use are taken.
        else if (key == "Charset")
            value.Enum<int>({ { "DEFAULT_CHARSET", 1 }, { "ANSI_CHARSET", 0 } });
        else if (key == "Style") {
            font.Style = 0;
            // Names combine as bits, so a repeated one changes nothing: fsBold with fsUnderline
            // gives 0x1 | 0x4 = 0x5.
            for (const QString& name : value.Strings()) {
                if (name == "fsBold") font.Style |= fsBold;
                else if (name == "fsItalic") font.Style |= fsItalic;
                else if (name == "fsUnderline") font.Style |= fsUnderline;
                else if (name == "fsStrikeOut") font.Style |= fsStrikeOut;
                else value.Fail("unknown font style '" + name + "'");
            }
        } else
            value.Fail("TFont has no property '" + key + "'");
    });
    return font;
}
