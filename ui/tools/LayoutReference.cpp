// SPDX-License-Identifier: MIT
#include "LayoutReference.h"

#include "ui/controls/Button.h"
#include "ui/controls/ControlKinds.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"
#include "ui/core/ColorOnScreen.h"
#include "ui/core/LayoutError.h"
#include "ui/core/StoredProperties.h"
#include "ui/layout/LayoutReader.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace LayoutReference {

namespace {

// The window class the bad layouts are read for: a button and a figure, a handler of
// each signature.
class TForm1 : public TForm {
public:
    // The reader checks a layout against what is registered here, so this has to be done before
    // Read or Load. The rejection cases depend on exactly this set: a layout without Shape1 is
    // refused because that field is registered, and one with Button2 because no such field is.
    TForm1()
        : TForm(nullptr)
    {
        FIELD(Button1);
        FIELD(Shape1);
        // Publishing a handler makes its name and its signature known to the reader. With one
        // click handler and one mouse handler, the cases can show both a name that is unknown and
        // a known name of the wrong signature.
        Publish("Button1Click", &TForm1::Button1Click);
        Publish("Shape1MouseDown", &TForm1::Shape1MouseDown);
    }
    // No file is opened here: "Form1.json" is only the name the reader puts in front of its
    // messages. The test expects that prefix on each rejection, apart from the one of the
    // unreadable path.
    void Read(const QByteArray& layout) { ReadLayout(*this, layout, "Form1.json"); }
    // The one case that goes through a real path uses this, to get the message for a file that
    // cannot be read.
    void Load(const QString& path) { LoadLayout(path); }

    // The fields start null. Their names and types are part of the cases: the layouts spell
    // "Button1" and "Shape1", and a TLabel named Shape1 is refused because this field is a TShape.
    TButton* Button1 {};
    TShape* Shape1 {};
    // The bodies are empty because the cases are only about names and signatures; nothing here
    // raises an event.
    void Button1Click(TObject*) { }
    void Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

// Defaults each kind sets for itself, read off a new object.
const std::map<QString, std::function<QString(const TControl&)>>& OwnDefaults()
{
    // Built on the first call and shared from then on. The keys have to match the property names
    // in the tables exactly, and each function returns the value as a layout writes it: a plain
    // number, or true or false without quotes.
    static const std::map<QString, std::function<QString(const TControl&)>> defaults {
        { "Left", [](const TControl& c) { return QString::number(c.Left()); } },
        { "Top", [](const TControl& c) { return QString::number(c.Top()); } },
        { "Width", [](const TControl& c) { return QString::number(c.Width()); } },
        { "Height", [](const TControl& c) { return QString::number(c.Height()); } },
        { "Visible", [](const TControl& c) { return QString(c.Visible() ? "true" : "false"); } },
        { "Enabled", [](const TControl& c) { return QString(c.Enabled() ? "true" : "false"); } },
    };
    return defaults;
}

// Collects the tables from the control's own class up to the root, then lists their rows from the
// root down, so inherited properties come first. The control is only read, for the defaults that
// no table states.
Kind KindOf(const QString& name, const TControl& control)
{
    // The class's table first, then its bases'.
    std::vector<const PropertyTable*> chain;
    // After this loop chain[0] is the table of the most derived class and the last entry that of
    // the root, whose Base() is null and ends the walk. A smaller index therefore means a more
    // derived class.
    for (const PropertyTable* table = &StoredPropertiesOf(control); table; table = table->Base())
        chain.push_back(table);
    // Looks only at tables more derived than the one at the given index, and compares the text of
    // the names, not the pointers. For index 0 there is nothing to search and the answer is false,
    // so the control's own table is listed in full.
    const auto listedBefore = [&](size_t derived, const char* property) {
        for (size_t i = 0; i < derived; ++i) {
            for (const StoredProperty& own : chain[i]->Own()) {
                if (QLatin1String(own.name) == QLatin1String(property))
                    return true;
            }
        }
        return false;
    };
    Kind kind { name, {}, {} };
    // Listed base first; a property a derived table lists again is the derived one.
    for (size_t i = chain.size(); i-- > 0;) {
        // The index counts down inside the loop condition because size_t cannot go below zero:
        // with three tables it takes the values 2, 1 and 0, and then stops.
        for (const StoredProperty& property : chain[i]->Own()) {
            // Without this a property listed by both a base and a derived table would appear
            // twice. The base row is dropped and the derived one comes later, at its own table's
            // place and with that class as its "Listed by".
            if (listedBefore(i, property.name))
                continue;
            // The order follows the members of Row, since this is aggregate initialization. A null
            // handler marks a plain property and becomes an empty text here; the choice between
            // events and properties below still tests the pointer.
            Row row { property.name, property.doc.type, property.doc.byDefault, property.doc.what,
                chain[i]->Owner(), property.handler ? property.handler : "" };
            // Null means the table states no default; an empty text would count as one and is
            // kept. The missing value is read off the control just made, or shown as "?" where
            // OwnDefaults has no entry. The test treats "?" as no JSON value and needs a value of
            // its own for such a property.
            if (!property.doc.byDefault) {
                auto own = OwnDefaults().find(row.name);
                row.byDefault = own == OwnDefaults().end() ? "?" : own->second(control);
            }
            (property.handler ? kind.events : kind.properties).push_back(row);
        }
    }
    return kind;
}

// A layout of the window above, with what a case adds to the window, the button and
// the figure, and further controls.
QByteArray Layout(const QString& window, const QString& button = {}, const QString& shape = {},
    const QString& more = {})
{
    // The comma comes with the added text, so an argument left out leaves no stray comma behind.
    // With "Left": 10.5 for the button, its object becomes {"name": "Button1", "kind": "TButton",
    // "Left": 10.5}.
    const auto joined = [](const QString& added) { return added.isEmpty() ? QString() : ", " + added; };
    // The arguments are pasted in unescaped: the first three have to be JSON members, and the last
    // one or more whole control objects. Both registered fields get their control here, so the
    // layout is complete before a case adds its fault.
    return QString(R"({"name": "Form1")" + joined(window) + R"(, "controls": [)"
               + R"({"name": "Button1", "kind": "TButton")" + joined(button) + "}, "
               + R"({"name": "Shape1", "kind": "TShape")" + joined(shape) + "}" + joined(more) + "]}")
        .toUtf8();
}

// One bad layout to try: the two texts go into the reference as they stand, and the function does
// the reading that should end in an ELayoutError.
struct Case {
    const char* what;
    // Either a piece of the layout, or, if it starts with "(", a note in words about what is
    // absent. Reading and Markdown both go by that first character.
    QString fragment;
    std::function<void(TForm1&)> read;
};

// Builds a case from a layout held in memory and makes sure that the reference quotes it
// truthfully. A fragment that is not found character for character, spaces included, ends the
// program through qFatal, so a layout and its fragment have to be changed together.
Case Reading(const char* what, const QString& fragment, const QByteArray& layout)
{
    // What the reference shows of a layout is in it, or says what is missing.
    if (!fragment.startsWith('(') && !QString::fromUtf8(layout).contains(fragment))
        qFatal("the fragment %s is not in its layout", qPrintable(fragment));
    // The layout is captured by value because the function runs after the argument, often a
    // temporary from Layout, is gone.
    return { what, fragment, [layout](TForm1& form) { form.Read(layout); } };
}

// A bare "|" would end the table cell, even inside a code span, so a|b is written a\|b. The text
// is taken by value because replace changes it in place.
QString Cell(QString text)
{
    return text.replace('|', "\\|");
}

// An empty text gives an empty cell; wrapping it would leave two bare backticks on the page.
QString Code(const QString& text)
{
    return text.isEmpty() ? QString() : "`" + Cell(text) + "`";
}

// The properties table is written even if it has no rows, the events table only if the kind has
// events.
QString PropertyTableOf(const Kind& kind)
{
    QString out = "| Property | Type | Default | What it does | Listed by |\n|---|---|---|---|---|\n";
    for (const Row& row : kind.properties) {
        out += "| `" + row.name + "` | " + Cell(row.type) + " | " + Code(row.byDefault) + " | " + Cell(row.what)
            + " | " + row.from + " |\n";
    }
    if (!kind.events.empty()) {
        // The leading line break leaves a blank line after the last property row. Without it
        // Markdown would take the event header as one more row of the table above.
        out += "\n| Event | Handler | What raises it | Listed by |\n|---|---|---|---|\n";
        for (const Row& row : kind.events)
            out += "| `" + row.name + "` | " + Code(row.handler) + " | " + Cell(row.what) + " | " + row.from + " |\n";
    }
    return out;
}

}

// TForm has to stay at index 0: Markdown takes the first entry as the window and the rest, from
// index 1, as the kinds of control.
std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds;
    // Serves both as the window to describe and as the argument each control is made with. The
    // rows keep text, not pointers to controls, so they can outlive it.
    TForm form(nullptr);
    kinds.push_back(KindOf("TForm", form));
    QStringList names = ControlKinds::Names();
    // Sorting fixes the order of the sections, so the text does not depend on the order in which
    // Names() lists the kinds.
    names.sort();
    for (const QString& name : names)
        kinds.push_back(KindOf(name, *ControlKinds::Find(name)(&form)));
    return kinds;
}

// Runs each case against the real reader and records what it says, so the messages in the
// reference are never typed by hand.
std::vector<Rejection> Rejections()
{
    // The reader stops at the first fault it meets. Several layouts written out in full also lack
    // Shape1, so they show the intended message only while the reader meets the named fault before
    // the missing control. Some values sit right at a limit: 16777216 is one more than the largest
    // colour, 16777215.
    const std::vector<Case> cases {
        Reading("Not valid JSON", R"("Caption" "Probe")", "{\"name\": \"Form1\",\n \"Caption\" \"Probe\"}"),
        Reading("Not a JSON object", "[]", "[]"),
        Reading("A window without a name", R"({"Caption": "Probe"})", R"({"Caption": "Probe"})"),
        Reading("Controls that are not a list", R"("controls": {})", R"({"name": "Form1", "controls": {}})"),
        Reading("A name that is not an identifier", R"("name": "Button 1")",
            R"({"name": "Form1", "controls": [{"name": "Button 1", "kind": "TButton"}]})"),
        Reading("A control without a kind", R"({"name": "Button1"})",
            R"({"name": "Form1", "controls": [{"name": "Button1"}]})"),
        Reading("An unknown kind", R"("kind": "TEdit")",
            R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TEdit"}]})"),
        Reading("Two controls of one name", R"({"name": "button1", "kind": "TButton"})",
            Layout({}, {}, {}, R"({"name": "button1", "kind": "TButton"})")),
        Reading("An unknown property", R"("Colour": "clRed")", Layout({}, R"("Colour": "clRed")")),
        Reading("A number where a whole number belongs", R"("Left": 10.5)", Layout({}, R"("Left": 10.5)")),
        Reading("A whole number out of range", R"("Width": -5)", Layout({}, R"("Width": -5)")),
        Reading("Not true or false", R"("Enabled": 1)", Layout({}, R"("Enabled": 1)")),
        Reading("Not a text", R"("Caption": 5)", Layout({}, R"("Caption": 5)")),
        Reading("An unknown value", R"("Shape": "stTriangle")", Layout({}, {}, R"("Shape": "stTriangle")")),
        Reading("An unknown colour", R"("Color": "clPink")", Layout(R"("Color": "clPink")")),
        Reading("A colour number out of range", R"("Color": 16777216)", Layout(R"("Color": 16777216)")),
        Reading("An unknown member of a font", R"("Font": {"Size": 8})", Layout(R"("Font": {"Size": 8})")),
        Reading("An unknown font style", R"("Style": ["fsBlink"])", Layout(R"("Font": {"Style": ["fsBlink"]})")),
        Reading("Pixels per inch other than 96", R"("PixelsPerInch": 120)", Layout(R"("PixelsPerInch": 120)")),
        Reading("An unknown handler", R"("OnClick": "Button2Click")", Layout({}, R"("OnClick": "Button2Click")")),
        Reading("A mouse handler for a click", R"("OnClick": "Shape1MouseDown")",
            Layout({}, R"("OnClick": "Shape1MouseDown")")),
        Reading("A click handler for a mouse press", R"("OnMouseDown": "Button1Click")",
            Layout({}, {}, R"("OnMouseDown": "Button1Click")")),
        Reading("A control no field of the window class names", R"({"name": "Button2", "kind": "TButton"})",
            Layout({}, {}, {}, R"({"name": "Button2", "kind": "TButton"})")),
        Reading("A field of the window class without its control", "(no control Shape1)",
            R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton"}]})"),
        Reading("A control of another kind than its field", R"({"name": "Shape1", "kind": "TLabel"})",
            R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton"}, {"name": "Shape1", "kind": "TLabel"}]})"),
        { "A layout that cannot be read", "(no file missing/Form1.json)",
            [](TForm1& form) { form.Load("missing/Form1.json"); } },
    };
    std::vector<Rejection> rejections;
    for (const Case& c : cases) {
        // This message stays if the reader throws nothing. It lacks the file name in front, so the
        // test fails and names the case that is no longer refused.
        Rejection rejection { c.what, c.fragment, "(accepted)" };
        // Each case gets a window of its own, so controls made before the reader stopped cannot
        // affect the next case. Only ELayoutError is caught; another exception leaves the
        // function.
        try {
            TForm1 form;
            c.read(form);
        } catch (const ELayoutError& error) {
            rejection.message = QString::fromStdString(error.what());
        }
        rejections.push_back(rejection);
    }
    return rejections;
}

// Joins fixed prose with parts taken from the library: the kinds, the colour names, the property
// tables and the rejections. It returns the text only; printing or saving it is left to the
// caller.
QString Markdown()
{
    const std::vector<Kind> kinds = Kinds();
    QStringList controlKinds;
    // Starts at 1 to leave out TForm, which is the window and not a value for "kind".
    for (size_t i = 1; i < kinds.size(); ++i)
        controlKinds << "`" + kinds[i].name + "`";

    QString out;
    // These raw strings end at the first closing parenthesis followed by a double quote, so the
    // prose must not contain that pair. Where a generated list is spliced in, the sentence runs on
    // in the next literal, whose first character may itself be a closing parenthesis.
    out += R"(# Stored layouts: the format

> Generated by `ui/tools/layout_reference` from the library's property tables; do not
> edit it by hand. After a change to a table, a kind or a message, write it again with
> `cmake --build build --target layout_reference_update` (the test `layout_reference`
> fails until then).

A window's stored layout is a JSON file (UTF-8), read and checked while the program is
built (below), which compiles what it read into the program; the window class's
`LoadLayout` builds the window from that, and reads no file. It builds the window: its
own properties, its controls, and the events wired to the handlers of the window class.
A layout may also be read at run time, by path, with the same reader.
The kinds, their properties and events, the colour names and the messages below are
read off the library itself: the kinds registered, each class's table of stored
properties, and what the reader says of bad layouts.

## The file

```json
{
    "name": "Form1",
    "Left": 200, "Top": 150, "Width": 240, "Height": 160,
    "Caption": "Zähler",
    "OnCreate": "FormCreate",
    "controls": [
        {"name": "Label1", "kind": "TLabel", "Left": 16, "Top": 16, "Caption": "0"},
        {"name": "Button1", "kind": "TButton", "Left": 16, "Top": 48, "Caption": "&Mehr",
         "TabOrder": 0, "OnClick": "Button1Click"}
    ]
}
```

- The file is one JSON object: the window. Its `"name"` is an identifier (ASCII letters,
  digits and `_`, not starting with a digit); the rest of its members are the window's
  properties (`TForm` below) and `"controls"`.
- `"controls"` is a list of objects, one a control, each with its `"name"` (an identifier,
  unique in the window whatever the case, and not the window's own), its `"kind"` (one of
  )" + controlKinds.join(", ") + R"() and its properties. Every control stands on the window
  itself: controls do not nest.
- A property left out keeps its default; the order of members does not matter.
- Every control needs a public field of its name and kind in the window class
  (`TButton* Button1`), and every field a control.
- An event names a handler, a public member function of the window class
  (`void Button1Click(TObject* Sender)`); it must have the signature the event lists.
- Whole numbers are JSON numbers without a fraction; texts are in double quotes.
- Colours are a name, one of )";
    QStringList colours;
    // Each name is shown with its JSON quotes inside the code span, just as a layout has to write
    // it.
    for (const QString& name : ColorNames())
        colours << "`\"" + name + "\"`";
    out += colours.join(", ") + R"( (`clWindow`,
  `clWindowText`, `clBtnFace` and `clBtnText` follow the desktop's colours), or a number
  from 0 to 16777215, 0xBBGGRR written in decimal: red in the low byte (255 is red,
  65280 lime, 16711680 blue).
- A font is an object: `"Name"` (a text, the face; a face missing on the system is drawn in
  a replacement), `"Height"` (a whole number from -1000 to 1000: the em size
  in pixels, written negative as layouts do; a positive one is read the same), `"Color"` (a colour),
  `"Charset"` (`"DEFAULT_CHARSET"` or `"ANSI_CHARSET"`, which choose nothing: every font
  covers all of Unicode) and `"Style"` (a list of `"fsBold"`, `"fsItalic"`,
  `"fsUnderline"`, `"fsStrikeOut"`). A member left out takes the default font's.
- A figure's brush is an object: `"Color"` (a colour) and `"Style"` (`"bsSolid"` only);
  its pen: `"Color"`, `"Width"` (a whole number from 0 to 100) and `"Style"`
  (`"psSolid"` only).
- Coordinates are pixels at 96 pixels per inch, the only `PixelsPerInch` taken; Qt
  scales them on denser screens.

"Listed by" names the class whose table lists the property: a kind has its own and
those of the classes it derives from. Where the default is a value, it is written as a
layout writes it.

## The window: `TForm`

)";
    out += PropertyTableOf(kinds.front());
    out += "\n## The kinds of control\n";
    for (size_t i = 1; i < kinds.size(); ++i)
        out += "\n### `" + kinds[i].name + "`\n\n" + PropertyTableOf(kinds[i]);

    out += R"(
## When a layout is wrong

The reader stops at the first thing it cannot honour, and the program stops with one
line: the file as the window class names it (a resource whole, as `:/ampel/Form1.json`),
the place (a line and column of the JSON, `top level`, `controls[i]`, a control's name,
or a property such as `Button1.Left` or `Form1.Font.Size`), and what is wrong. These are the lines the reader gives, for a window class `TForm1` with the
fields `Button1` (`TButton`) and `Shape1` (`TShape`) and the handlers `Button1Click` and
`Shape1MouseDown`:

| What is wrong | In the layout | The message |
|---|---|---|
)";
    for (const Rejection& rejection : Rejections()) {
        // A note such as (no control Shape1) is not layout text and stays plain, while a real
        // fragment such as "Left": 10.5 is set as code. Both have "|" escaped.
        const QString fragment
            = rejection.fragment.startsWith('(') ? Cell(rejection.fragment) : Code(rejection.fragment);
        out += "| " + Cell(rejection.what) + " | " + fragment + " | " + Code(rejection.message) + " |\n";
    }
    // From here on the text is fixed: nothing in it is read off the library, so a change to the
    // build tool's messages or generated header has to be carried over by hand.
    out += R"(
## While the program is built

`desktopui_add_program` reads the layout given as `LAYOUT` with this same reader while
it builds the program (the tool `bind_layout`, installed with the library), so that a
layout a start would refuse fails the build instead. The line is the reader's, with the
layout's path and the place's line and column in front, as compilers write theirs:

```
/home/me/ampel/Form1.json:14:100: Button_Rot.Captoin: TButton has no property 'Captoin'
/home/me/ampel/Form1.json:3:13: not valid JSON: missing name separator
```

A control or handler named by a word of C++ (`delete`), which no class can declare,
fails the build the same way. A layout the reader accepts gets its binding to the
window class, the header `Form1Layout.h`
for `Form1.json` (`<file name>Layout.h`), which the window's source includes. Its
function `Form1Layout(form)` holds the layout as the reader read it, its values checked
and converted, compiled in; it stores each control in the field of its name and wires
each handler name to the member function of that name, through the class's members
themselves, not by name; it makes only the kinds the layout names, so the program links
no other. The window's constructor loads the layout with it, and builds the window as a
layout read at run time builds it, without reading any file:

```cpp
#include "Form1.h"
#include "Form1Layout.h"

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}
```

Each control and each handler is written once in the layout and once in the class.
Where the class lacks one, or declares it of another kind or signature (or not public),
the compiler stops at a `static_assert` whose message names the layout's place and what
the class needs:

```
static assertion failed: /home/me/ampel/Form1.json:14:9: Button_Rot: the window class needs the public field TButton* Button_Rot
static assertion failed: /home/me/ampel/Form1.json:14:134: Button_Rot.OnClick: the window class needs the public handler void Button_RotClick(TObject* Sender)
```

The headers given among `WINDOW` are searched for public fields of a control kind the
layout has no control for (`TShape* Shape2 {};`, one or more to a declaration); each
fails the build with its place in the header:
`Form1.h:15:13: Shape2: the window's field Shape2 (TShape) has no control in the layout /home/me/ampel/Form1.json`.
A table of controls (`std::array<TCheckBox*, 50>`) is no such field, nor is a field
declared in a header not given.

A window that reads a layout at run time, by path, tells the reader its fields and
handlers first: `FIELD(Button1)` (`Field("Button1", Button1)`) and
`Publish("Button1Click", &TForm1::Button1Click)`, then `LoadLayout(path)`. The reader then
checks both ways, with the messages above.
)";
    return out;
}

}
