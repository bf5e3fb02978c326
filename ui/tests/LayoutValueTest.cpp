// SPDX-License-Identifier: MIT
#include "ui/core/HandlerTable.h"
#include "ui/core/LayoutError.h"
#include "ui/core/LayoutValue.h"

#include "GuiTest.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

// The value reader on its own: no window, only a table of handlers.
namespace {

// These tests turn short JSON texts into layout values and check what each typed accessor returns,
// or the exact message it throws. The fixture holds a handler table with one click handler and one
// mouse handler, and wraps each text as a value with a fixed file name and place, which is why
// every expected message begins alike. Accepted values are compared directly. Refused ones run
// through a table of cases, each pairing a text with the accessor that must reject it.
struct THandlers : TObject {
    void Click(TObject*) { }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

enum TSide { sdLeft, sdRight };

class LayoutValueOf : public testing::Test {
protected:
    LayoutValueOf()
    {
        handlers.Publish("Button1Click", &owner, &THandlers::Click);
        handlers.Publish("Shape1MouseDown", &owner, &THandlers::MouseDown);
    }

    // The JSON text as if stored under Form1.Key in test.json.
    LayoutValue Value(const QByteArray& json) const
    {
        // QJsonDocument parses only an object or an array at the top level, so a bare -7 or true
        // is wrapped as [-7] and taken out again.
        const QJsonValue value = QJsonDocument::fromJson("[" + json + "]").array().at(0);
        return LayoutValue(value, "test.json", "Form1.Key", handlers);
    }

    // The table is given this object's address, and the event tests compare Data() with it.
    THandlers owner;
    HandlerTable handlers;
};

TEST_F(LayoutValueOf, ReadsEveryKindOfValue)
{
    EXPECT_EQ(Value("-7").Int(-10, 10), -7);
    EXPECT_TRUE(Value("true").Bool());
    EXPECT_EQ(Value(R"("Tip abgeben")").String(), "Tip abgeben");
    EXPECT_EQ(Value(R"(["1", "49"])").Strings(), QStringList({ "1", "49" }));
    EXPECT_EQ(Value(R"("clNavy")").Color(), clNavy);
    // A colour may also be given as a number: 255 is clRed, as red is the lowest byte.
    EXPECT_EQ(Value("255").Color(), clRed);
    EXPECT_EQ(Value(R"("sdRight")").Enum<TSide>({ { "sdLeft", sdLeft }, { "sdRight", sdRight } }), sdRight);
    QStringList members;
    Value(R"({"Color": "clRed", "Width": 2})").ForEachMember([&](const QString& key, const LayoutValue&) {
        members << key;
    });
    // QJsonObject keeps its keys sorted, so members can't be expected in the text's order; here
    // the two agree.
    EXPECT_EQ(members, QStringList({ "Color", "Width" }));
}

TEST_F(LayoutValueOf, WiresHandlersPublishedInTheTable)
{
    const TNotifyEvent click = Value(R"("Button1Click")").NotifyEvent();
    EXPECT_TRUE(click.Names(&THandlers::Click));
    EXPECT_EQ(click.Data(), &owner);
    const TMouseEvent press = Value(R"("Shape1MouseDown")").MouseEvent();
    EXPECT_TRUE(press.Names(&THandlers::MouseDown));
    EXPECT_EQ(press.Data(), &owner);
}

struct BadValue {
    const char* name;
    QByteArray json;
    // Calls the accessor under test and drops its result, since only the exception matters.
    std::function<void(const LayoutValue&)> read;
    std::string message;
};

void PrintTo(const BadValue& value, std::ostream* out)
{
    *out << value.name;
}

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RejectedValue : public LayoutValueOf, public testing::WithParamInterface<BadValue> { };

TEST_P(RejectedValue, StopsWithOneLineNamingFileAndPlace)
{
    try {
        GetParam().read(Value(GetParam().json));
        // Reached only if nothing was thrown; FAIL records the failure and returns.
        FAIL() << "the value was accepted";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Colours end at 16777215, which is 2^24 - 1, so 16777216 is the first refused. The last case
// shows a member's key joined to its parent's place. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RejectedValue,
    testing::Values(
        BadValue { "BelowTheRange", "-11", [](const LayoutValue& v) { v.Int(-10, 10); },
            "test.json: Form1.Key: -11 is out of range -10..10" },
        BadValue { "NegativeColour", "-1", [](const LayoutValue& v) { v.Color(); },
            "test.json: Form1.Key: -1 is out of range 0..16777215" },
        BadValue { "ColourJustAboveTheRange", "16777216", [](const LayoutValue& v) { v.Color(); },
            "test.json: Form1.Key: 16777216 is out of range 0..16777215" },
        BadValue { "BoolForAColour", "true", [](const LayoutValue& v) { v.Color(); },
            "test.json: Form1.Key: expected a text in double quotes" },
        BadValue { "NumberAmongTexts", R"(["1", 2])", [](const LayoutValue& v) { v.Strings(); },
            "test.json: Form1.Key: expected a list of texts" },
        BadValue { "UnknownClickHandler", R"("Button2Click")", [](const LayoutValue& v) { v.NotifyEvent(); },
            "test.json: Form1.Key: unknown handler 'Button2Click'" },
        BadValue { "UnknownMouseHandler", R"("Shape2MouseDown")", [](const LayoutValue& v) { v.MouseEvent(); },
            "test.json: Form1.Key: unknown handler 'Shape2MouseDown'" },
        BadValue { "ClickHandlerForAMousePress", R"("Button1Click")", [](const LayoutValue& v) { v.MouseEvent(); },
            "test.json: Form1.Key: handler 'Button1Click' does not take a mouse press" },
        BadValue { "MemberNamedByItsPlace", R"({"Width": "2"})",
            [](const LayoutValue& v) { v.ForEachMember([](const QString&, const LayoutValue& m) { m.Int(0, 9); }); },
            "test.json: Form1.Key.Width: expected a whole number" }),
    [](const testing::TestParamInfo<BadValue>& info) { return info.param.name; });

}
