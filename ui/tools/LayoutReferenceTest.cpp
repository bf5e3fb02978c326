// SPDX-License-Identifier: MIT
#include "LayoutReference.h"

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"
#include "ui/layout/LayoutReader.h"

#include "GuiTest.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <map>

namespace {

// A window with a control of every kind, and a handler of each signature the
// reference names, published under a name of its own.
class TEveryKind : public TForm {
public:
    TEveryKind()
        : TForm(nullptr)
    {
        FIELD(Button1);
        FIELD(CheckBox1);
        FIELD(Label1);
        FIELD(Memo1);
        FIELD(Shape1);
        Publish("Click", &TEveryKind::Click);
        Publish("MouseDown", &TEveryKind::MouseDown);
    }

    TButton* Button1 {};
    TCheckBox* CheckBox1 {};
    TLabel* Label1 {};
    TMemo* Memo1 {};
    TShape* Shape1 {};
    void Click(TObject*) { }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

// The control of each kind in the window above.
const std::map<QString, QString> kControlOfKind {
    { "TButton", "Button1" },
    { "TCheckBox", "CheckBox1" },
    { "TLabel", "Label1" },
    { "TMemo", "Memo1" },
    { "TShape", "Shape1" },
};

// The handler of the window above for each signature, as the reference writes it.
const std::map<QString, QString> kHandlerFor {
    { "void (TObject* Sender)", "Click" },
    { "void (TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)", "MouseDown" },
};

// Values for the properties whose default is no value a layout can write.
const std::map<QString, QString> kValueWithoutDefault {
    { "TabOrder", "0" },
    { "TextHeight", "13" },
};

bool IsJsonValue(const QString& text)
{
    QJsonParseError error;
    QJsonDocument::fromJson(("[" + text + "]").toUtf8(), &error);
    return error.error == QJsonParseError::NoError;
}

// The layout of the window above that sets one property of the window or of the
// control of a kind; the message it is rejected with, or empty.
std::string Load(const QString& kind, const QString& property, const QString& value)
{
    const QString set = "\"" + property + "\": " + value;
    QString controls;
    for (const auto& [controlKind, name] : kControlOfKind) {
        controls += QString(controls.isEmpty() ? "" : ", ") + R"({"name": ")" + name + R"(", "kind": ")"
            + controlKind + "\"" + (controlKind == kind ? ", " + set : "") + "}";
    }
    const QString layout = R"({"name": "Form1", )" + (kind == "TForm" ? set + ", " : "") + R"("controls": [)"
        + controls + "]}";
    try {
        TEveryKind window;
        ReadLayout(window, layout.toUtf8(), "reference.json");
        return {};
    } catch (const ELayoutError& error) {
        return error.what();
    }
}

// Each value the reference gives a property: its default, and each of the names a
// property of one of a set of names takes.
QStringList ValuesOf(const LayoutReference::Row& row)
{
    QStringList values;
    if (IsJsonValue(row.byDefault))
        values << row.byDefault;
    else if (kValueWithoutDefault.contains(row.name))
        values << kValueWithoutDefault.at(row.name);
    if (row.type.startsWith("one of ")) {
        static const QRegularExpression quoted(R"("[^"]*")");
        for (const auto& match : quoted.globalMatch(row.type))
            values << match.captured();
    }
    return values;
}

}

// What the reference lists the reader takes: every property of every kind at its
// default (and each of the names it lists), every event with a handler of the
// signature it gives.
TEST(LayoutReference, TheReaderTakesEveryPropertyAndEventAsListed)
{
    const std::vector<LayoutReference::Kind> kinds = LayoutReference::Kinds();
    ASSERT_GT(kinds.size(), 1u);
    for (const LayoutReference::Kind& kind : kinds) {
        if (kind.name != "TForm") {
            ASSERT_TRUE(kControlOfKind.contains(kind.name))
                << "the test window has no control of kind " << kind.name.toStdString();
        }
        for (const LayoutReference::Row& row : kind.properties) {
            SCOPED_TRACE(kind.name.toStdString() + "." + row.name.toStdString());
            const QStringList values = ValuesOf(row);
            EXPECT_FALSE(values.isEmpty()) << "neither a default nor a value: " << row.byDefault.toStdString();
            for (const QString& value : values)
                EXPECT_EQ(Load(kind.name, row.name, value), "") << "for " << value.toStdString();
        }
        for (const LayoutReference::Row& row : kind.events) {
            SCOPED_TRACE(kind.name.toStdString() + "." + row.name.toStdString());
            ASSERT_TRUE(kHandlerFor.contains(row.handler)) << "no handler of signature " << row.handler.toStdString();
            EXPECT_EQ(Load(kind.name, row.name, "\"" + kHandlerFor.at(row.handler) + "\""), "");
        }
    }
}

// The reference shows no bad layout the reader would take.
TEST(LayoutReference, EveryBadLayoutShownIsRefusedNamingItsFile)
{
    for (const LayoutReference::Rejection& rejection : LayoutReference::Rejections()) {
        SCOPED_TRACE(rejection.what.toStdString());
        EXPECT_TRUE(rejection.message.startsWith("Form1.json: ") || rejection.message.startsWith("missing/Form1.json: "))
            << rejection.message.toStdString();
    }
}
