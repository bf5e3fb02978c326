// SPDX-License-Identifier: MIT
#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"
#include "ui/layout/LayoutReader.h"

#include "GuiTest.h"

namespace {

// A window with one field of each of two kinds and handlers of both signatures.
class TTestForm : public TForm {
public:
    TTestForm()
        : TForm(nullptr)
    {
        FIELD(Button1);
        FIELD(Shape1);
        Publish("Button1Click", &TTestForm::Button1Click);
        Publish("Shape1MouseDown", &TTestForm::Shape1MouseDown);
        Publish("FormCreate", &TTestForm::FormCreate);
    }
    void Load(const QByteArray& json) { ReadLayout(*this, json, "test.json"); }

    TButton* Button1 {};
    TShape* Shape1 {};
    std::vector<TObject*> clicks;
    int created { 0 };
    bool allControlsAtCreate { false };

    void Button1Click(TObject* Sender) { clicks.push_back(Sender); }
    void Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
    void FormCreate(TObject*)
    {
        ++created;
        allControlsAtCreate = Button1 && Shape1;
    }
};

QByteArray Layout(const QByteArray& form, const QByteArray& button = {}, const QByteArray& extraControls = {})
{
    return R"({"name": "Form1", )" + form + R"( "controls": [
        {"name": "Button1", "kind": "TButton", "Caption": "&Go", "OnClick": "Button1Click" )" + button + R"(},
        {"name": "Shape1", "kind": "TShape", "Left": 5, "Top": 50, "OnMouseDown": "Shape1MouseDown"} )"
        + extraControls + "]}";
}

TEST(LayoutReader, BuildsTheWindowWiresEventsAndRunsOnCreateLast)
{
    TTestForm form;
    form.Load(Layout(R"("Caption": "Probe", "Width": 300, "Height": 200, "OnCreate": "FormCreate",)",
        R"(, "Left": 10, "Top": 12, "Width": 61, "Height": 20, "Enabled": true)"));
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "Probe");
    EXPECT_EQ(form.created, 1);
    EXPECT_TRUE(form.allControlsAtCreate);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Owner(), &form);
    EXPECT_EQ(form.Button1->Parent(), &form);
    EXPECT_EQ(form.FindComponent("button1"), form.Button1);
    EXPECT_EQ(form.Button1->Caption(), "&Go");
    EXPECT_EQ(form.Shape1->Left(), 5);

    gui::Show(form);
    gui::Click(*form.Button1);
    ASSERT_EQ(form.clicks.size(), 1u);
    EXPECT_EQ(form.clicks[0], form.Button1);
}

TEST(LayoutReader, ADisabledButtonDeliversNoClicks)
{
    TTestForm form;
    form.Load(Layout("", R"(, "Enabled": false)"));
    gui::Show(form);
    gui::Click(*form.Button1);
    EXPECT_TRUE(form.clicks.empty());
    EXPECT_FALSE(WidgetOf(*form.Button1)->isEnabled());
}

struct BadLayout {
    const char* name;
    QByteArray json;
    std::string message;
};

void PrintTo(const BadLayout& layout, std::ostream* out)
{
    *out << layout.name;
}

class RejectedLayout : public testing::TestWithParam<BadLayout> { };

TEST_P(RejectedLayout, StopsWithOneLineNamingFileAndPlace)
{
    TTestForm form;
    try {
        form.Load(GetParam().json);
        FAIL() << "the layout was accepted";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedLayout,
    testing::Values(
        BadLayout { "NotJson", "{\"name\": \"Form1\",\n  \"Left\" 3}",
            "test.json: line 2, column 11: not valid JSON: missing name separator" },
        BadLayout { "NotAnObject", "[1, 2]", "test.json: top level: the window must be a JSON object" },
        BadLayout { "WindowWithoutName", R"({"controls": []})",
            "test.json: top level: the window needs a \"name\" that is an identifier" },
        BadLayout { "ControlsNotAList", R"({"name": "Form1", "controls": {}})",
            "test.json: Form1.controls: must be a list of controls" },
        BadLayout { "ControlNotAnObject", R"({"name": "Form1", "controls": [7]})",
            "test.json: controls[0]: a control must be a JSON object" },
        BadLayout { "ControlWithoutName", Layout("", "", R"(, {"kind": "TButton"})"),
            "test.json: controls[2]: a control needs a \"name\" that is an identifier" },
        BadLayout { "NameNotAnIdentifier", Layout("", "", R"(, {"name": "Button 2", "kind": "TButton"})"),
            "test.json: controls[2]: a control needs a \"name\" that is an identifier" },
        BadLayout { "ControlWithoutKind", Layout("", "", R"(, {"name": "Button2"})"),
            "test.json: Button2: a control needs a \"kind\"" },
        BadLayout { "UnknownKind", Layout("", "", R"(, {"name": "Blob1", "kind": "TBlob"})"),
            "test.json: Blob1: unknown kind 'TBlob'" },
        BadLayout { "DuplicateName", Layout("", "", R"(, {"name": "BUTTON1", "kind": "TButton"})"),
            "test.json: BUTTON1: a second control of this name" },
        BadLayout { "UnknownProperty", Layout("", R"(, "Colour": 3)"),
            "test.json: Button1.Colour: TButton has no property 'Colour'" },
        BadLayout { "PropertyOfAnotherKind", Layout("", R"(, "Checked": true)"),
            "test.json: Button1.Checked: TButton has no property 'Checked'" },
        BadLayout { "UnknownWindowProperty", Layout(R"("Colr": "clRed",)"),
            "test.json: Form1.Colr: TTestForm has no property 'Colr'" },
        BadLayout { "EventOfAnotherKind", Layout("", R"(, "OnMouseDown": "Button1Click")"),
            "test.json: Button1.OnMouseDown: TButton has no property 'OnMouseDown'" },
        BadLayout { "HandlerNotPublished", Layout(R"("OnCreate": "FormShow",)"),
            "test.json: Form1.OnCreate: unknown handler 'FormShow'" },
        BadLayout { "HandlerOfTheWrongSignature", Layout(R"("OnCreate": "Shape1MouseDown",)"),
            "test.json: Form1.OnCreate: handler 'Shape1MouseDown' does not take a click; it handles mouse presses" },
        BadLayout { "TextForANumber", Layout("", R"(, "Left": "12")"),
            "test.json: Button1.Left: expected a whole number" },
        BadLayout { "Fraction", Layout("", R"(, "Top": 1.5)"), "test.json: Button1.Top: expected a whole number" },
        BadLayout { "HugeNumber", Layout("", R"(, "Width": 1e300)"),
            "test.json: Button1.Width: 1e+300 is out of range 0..32767" },
        BadLayout { "NegativeSize", Layout("", R"(, "Height": -1)"),
            "test.json: Button1.Height: -1 is out of range 0..32767" },
        BadLayout { "NumberForAText", Layout("", R"(, "Caption": 5)"),
            "test.json: Button1.Caption: expected a text in double quotes" },
        BadLayout { "PixelsPerInchOtherThan96", Layout(R"("PixelsPerInch": 120,)"),
            "test.json: Form1.PixelsPerInch: 120 is out of range 96..96" },
        BadLayout { "TextHeightOutOfRange", Layout(R"("TextHeight": 1001,)"),
            "test.json: Form1.TextHeight: 1001 is out of range 0..1000" },
        BadLayout { "NumberForABool", Layout("", R"(, "Visible": 1)"),
            "test.json: Button1.Visible: expected true or false" },
        BadLayout { "UnknownColour", Layout(R"("Color": "clMauve",)"),
            "test.json: Form1.Color: unknown colour 'clMauve'" },
        BadLayout { "UnknownFontMember", Layout(R"("Font": {"Size": 8},)"),
            "test.json: Form1.Font.Size: TFont has no property 'Size'" },
        BadLayout { "UnknownFontStyle", Layout(R"("Font": {"Style": ["fsWavy"]},)"),
            "test.json: Form1.Font.Style: unknown font style 'fsWavy'" },
        BadLayout { "UnknownEnumValue", Layout("", "", R"(, {"name": "Label1", "kind": "TLabel", "Alignment": "taMiddle"})"),
            "test.json: Label1.Alignment: unknown value 'taMiddle'" },
        BadLayout { "TabOrderOnAFigure", Layout("", "", R"(, {"name": "Shape2", "kind": "TShape", "TabOrder": 1})"),
            "test.json: Shape2.TabOrder: TShape has no property 'TabOrder'" },
        BadLayout { "NestedControls", Layout("", R"(, "controls": [])"),
            "test.json: Button1.controls: TButton has no property 'controls'" },
        BadLayout { "ControlWithoutField", Layout("", "", R"(, {"name": "Button2", "kind": "TButton"})"),
            "test.json: Button2: no field of TTestForm has this name" },
        BadLayout { "FieldWithoutControl", R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton"}]})",
            "test.json: Shape1: the window's field Shape1 (TShape) has no control in the layout" },
        // Found by fuzzing the reader.
        BadLayout { "EmptyInput", "", "test.json: line 1, column 1: not valid JSON: illegal value" },
        BadLayout { "DeepNesting", QByteArray(5000, '[') + QByteArray(5000, ']'),
            "test.json: line 1, column 1026: not valid JSON: too deeply nested document" },
        BadLayout { "LineBreakInAValue", Layout(R"("Color": "cl
Red",)"),
            "test.json: Form1.Color: unknown colour 'cl\\nRed'" },
        BadLayout { "LineSeparatorInAKey", Layout(R"("Col or": 1,)"),
            "test.json: Form1.Col\\u2028or: TTestForm has no property 'Col\\u2028or'" },
        BadLayout { "ControlCharacterInAName", Layout("", "", R"(, {"name": "Shape\u00072", "kind": "TShape"})"),
            "test.json: controls[2]: a control needs a \"name\" that is an identifier" },
        BadLayout { "VeryLongKey", Layout(R"(")" + QByteArray(400, 'x') + R"(": 1,)"),
            "test.json: Form1." + std::string(283, 'x') + "…" },
        BadLayout { "ControlsNull", R"({"name": "Form1", "controls": null})",
            "test.json: Form1.controls: must be a list of controls" },
        BadLayout { "FontNotAnObject", Layout(R"("Font": 12,)"), "test.json: Form1.Font: expected a JSON object" },
        BadLayout { "LinesNotTexts", Layout("", "", R"(, {"name": "Memo9", "kind": "TMemo", "Lines": [1]})"),
            "test.json: Memo9.Lines: expected a list of texts" },
        BadLayout { "HugePenWidth", Layout("", "", R"(, {"name": "Shape2", "kind": "TShape", "Pen": {"Width": 1e9}})"),
            "test.json: Shape2.Pen.Width: 1e+09 is out of range 0..100" },
        BadLayout { "ControlOfTheWrongKind",
            R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton"}, {"name": "Shape1", "kind": "TLabel"}]})",
            "test.json: Shape1: is a TLabel, but the window's field is a TShape" }),
    [](const testing::TestParamInfo<BadLayout>& info) { return info.param.name; });

// Read without its window class, as a preview reads it: handlers published nowhere,
// or of either signature, and controls without fields are taken; the rest is checked
// as for a program.
TEST(LayoutReader, ALayoutReadAloneTakesAnyHandlerAndNeedsNoFields)
{
    TForm form(nullptr);
    ReadLayoutAlone(form, Layout(R"("OnCreate": "FormShow",)", R"(, "OnClick": "Shape1MouseDown")",
        R"(, {"name": "Button2", "kind": "TButton", "OnClick": "Nowhere"})"), "alone.json");
    ASSERT_EQ(form.ComponentCount(), 3);
    auto* button = dynamic_cast<TButton*>(form.FindComponent("Button2"));
    ASSERT_NE(button, nullptr);
    gui::Show(form);
    gui::Click(*button);

    TForm broken(nullptr);
    try {
        ReadLayoutAlone(broken, Layout("", R"(, "Checked": true)"), "alone.json");
        FAIL() << "the layout was accepted";
    } catch (const ELayoutError& error) {
        EXPECT_STREQ(error.what(), "alone.json: Button1.Checked: TButton has no property 'Checked'");
    }
}

TEST(LayoutReader, AMissingLayoutFileIsReportedByName)
{
    class TMissing : public TForm {
    public:
        TMissing()
            : TForm(nullptr)
        {
            LoadLayout(":/nowhere/Form1.json");
        }
    };
    try {
        TMissing form;
        FAIL() << "no error";
    } catch (const ELayoutError& error) {
        EXPECT_TRUE(QString(error.what()).startsWith(":/nowhere/Form1.json: cannot read the layout")) << error.what();
    }
}

}
