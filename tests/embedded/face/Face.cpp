// SPDX-License-Identifier: MIT
// Every function the installed headers declare, reached once, so that this program
// links only where the library defines each. Run with a layout and "check", it also
// tells, through its exit status, whether the calls did what the headers say.
#include "common/Startup.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutBinding.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"
#include "ui/controls/ShapeGeometry.h"
#include "ui/core/Color.h"
#include "ui/core/Component.h"
#include "ui/core/Control.h"
#include "ui/core/Events.h"
#include "ui/core/Font.h"
#include "ui/core/LayoutError.h"
#include "ui/core/Object.h"
#include "ui/core/SysUtils.h"

#include "CompiledLayout.h"

#include <cstdio>
#include <cstring>

namespace {

// Each failed Expect raises this count and main hands Finish 0 only while it is still zero. A
// failed check does not stop the run, so one run can report several; only an exception skips the
// checks that follow it.
int failures = 0;

void Expect(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "face: %s does not hold\n", what);
        ++failures;
    }
}

// Holds one control of each of five kinds and counts its handler calls, so that a check can tell
// how often the library called back. Components, Controls and Protected rely on these running
// totals, so an extra click or press in one place shifts the number expected further on.
class TFaceForm : public TForm {
public:
    TFaceForm(TComponent* owner, const QString& layout)
        : TForm(owner)
    {
        // FIELD(name) is Field("name", name).
        FIELD(Button1);
        FIELD(CheckBox1);
        FIELD(Label1);
        FIELD(Memo1);
        FIELD(Shape1);
        Publish("FormCreate", &TFaceForm::FormCreate);
        Publish("Button1Click", &TFaceForm::Button1Click);
        Publish("Shape1MouseDown", &TFaceForm::Shape1MouseDown);
        // Comes last in the constructor: the fields and handlers registered above are what the
        // layout's names are bound to. FormCreate has run by the time this returns, which main
        // checks with created == 1.
        LoadLayout(layout);
    }

    // Null until the layout is loaded. The form owns the controls behind these five pointers, and
    // DestroyComponents in Protected frees them, so nothing may use the pointers after that call.
    TButton* Button1 {};
    TCheckBox* CheckBox1 {};
    TLabel* Label1 {};
    TMemo* Memo1 {};
    TShape* Shape1 {};
    // Goes to 1 while the constructor loads the layout and to 2 when Protected calls Loaded
    // directly.
    int created = 0;
    int clicks = 0;
    int presses = 0;

    void FormCreate(TObject* /*Sender*/) { ++created; }
    void Button1Click(TObject* /*Sender*/) { ++clicks; }
    void Shape1MouseDown(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/)
    {
        ++presses;
    }

    // What a window class may reach of its bases beyond the public face.
    void Protected()
    {
        const PropertyTable& table = TForm::StoredProperties();
        // Compares addresses, not contents: two calls must return the very same table rather than
        // equal copies.
        Expect(&table == &TForm::StoredProperties(), "a window's stored properties are one table");
        TForm::BoundsChanged();
        Expect(ClientWidth() > 0 && ClientHeight() > 0, "a window has a client area");
        // Its return value is the library's own, so it is only named here, not called.
        volatile auto tabOrder = &TControl::StoredTabOrder;
        (void)tabOrder;
        // Runs FormCreate a second time, on top of the run during construction, hence the 2
        // expected below. A second call of Protected on the same form would break that count.
        TForm::Loaded();
        Expect(created == 2, "Loaded runs OnCreate");
        // Has to be the last step, since it frees the controls that the other checks work on.
        DestroyComponents();
        Expect(ComponentCount() == 0, "DestroyComponents frees what the window owns");
    }
};

// A window bound to its layout as a program's build binds it: a LayoutBinding with the
// field and the handler of the one control it reads.
class TBoundForm : public TForm {
public:
    TBoundForm(TComponent* owner, const QString& layout)
        : TForm(owner)
    {
        LayoutBinding binding(layout);
        Expect(binding.Path() == layout, "a binding names its layout");
        // Takes the member itself, not a copy of its null value, so that loading can set it; main
        // then clicks through Button1.
        binding.Field("Button1", Button1);
        binding.Handler("Button1Click", *this, &TBoundForm::Button1Click);
        LoadLayout(binding);
    }

    TButton* Button1 {};
    int clicks = 0;

    void Button1Click(TObject* /*Sender*/) { ++clicks; }
};

// A window whose layout its build compiled in (CompiledLayout.h, written by the layout
// tool): the binding hands the description and the kinds it names.
class TCompiledForm : public TForm {
public:
    explicit TCompiledForm(TComponent* owner)
        : TForm(owner)
    {
        // The binding is made from the form itself, so no path is passed and no layout file is
        // named here.
        LoadLayout(CompiledLayout(*this));
    }

    TButton* Button1 {};
    TLabel* Label1 {};
    int clicks = 0;

    void Button1Click(TObject* /*Sender*/) { ++clicks; }
};

void Compiled(TApplication& application)
{
    // The application is the owner, so there is no delete here; the same holds for the forms main
    // creates.
    auto* form = new TCompiledForm(&application);
    Expect(form->Caption() == "Compiled" && form->Label1 && form->Label1->Caption() == "Text",
        "a compiled-in layout builds its window");
    form->Button1->Click();
    Expect(form->clicks == 1, "a compiled-in layout binds its handlers");
    // The new figure belongs to the form from the start, so the result may be dropped after the
    // comparison.
    Expect(LayoutBinding::Make<TShape>(form)->Owner() == form, "Make makes a control of its kind for its owner");
}

// Expects exactly the five components of the layout, so it must run before anything adds to the
// form for good. The spare it makes itself is deleted again at the end.
void Components(TFaceForm& form, const TApplication& application)
{
    Expect(form.Name() == "Form1" && form.Owner() == &application && form.ClassName() == "TFaceForm", "names");
    Expect(form.ComponentCount() == 5 && form.Components(0) == form.Button1, "owned components");
    // The stored name is Button1; the lower-case spelling shows that the lookup ignores case.
    Expect(form.FindComponent("button1") == form.Button1, "FindComponent");
    Expect(form.ComponentsOf<TControl>().size() == 5, "ComponentsOf");
    Expect(form.FindComponentOf<TShape>("Shape1") == form.Shape1, "FindComponentOf");
    try {
        form.FindComponentOf<TShape>("Button1");
        // Reached only if the call above did not throw. Expect itself throws nothing, so the
        // failure is counted and the catch block is skipped.
        Expect(false, "FindComponentOf throws for a component of another kind");
    } catch (const ELayoutError& error) {
        Expect(std::strstr(error.what(), "is a TButton") != nullptr, "FindComponentOf names the kind");
    }
    Expect(!form.Loading(), "a window read to the end is not loading");
    auto* spare = new TComponent(&form);
    spare->SetName("Spare");
    Expect(form.FindComponent("SPARE") == spare, "a renamed component is found");
    // Deletes an owned component ahead of its owner. The form must forget it, or DestroyComponents
    // would later free it again.
    delete spare;
}

void Controls(TFaceForm& form)
{
    TButton& button = *form.Button1;
    button.SetBounds(8, 8, 80, 24);
    // Each setter gives a value other than the one SetBounds just set (8 to 10, 8 to 12, 80 to 90,
    // 24 to 26), so the check fails if any of them has no effect.
    button.SetLeft(10);
    button.SetTop(12);
    button.SetWidth(90);
    button.SetHeight(26);
    Expect(button.Left() == 10 && button.Top() == 12 && button.Width() == 90 && button.Height() == 26, "bounds");
    button.SetVisible(true);
    button.SetEnabled(true);
    Expect(button.Visible() && button.Enabled() && button.Parent() == &form, "state");
    // This is a copy: changing its style leaves the button alone until SetFont hands it back.
    TFont font = button.Font();
    font.Style = fsBold;
    button.SetFont(font);
    Expect(button.Font() == font, "a control's own font");
    button.SetTabOrder(3);
    Expect(button.TabOrder() == 3, "TabOrder");
    button.SetCaption("&Weiter");
    Expect(button.Caption() == "&Weiter" && button.Accelerator() == QChar('W'), "a button's accelerator");
    button.Click();
    Expect(form.clicks == 1 && button.OnClick && button.OnClick.Names(&TFaceForm::Button1Click)
            && button.OnClick.Data() == &form,
        "a click runs the published handler");
    // An event without a handler may be called; the check is simply that the call returns.
    TNotifyEvent none;
    none(&form);

    TCheckBox& box = *form.CheckBox1;
    box.SetCaption("Ein");
    box.SetChecked(true);
    Expect(box.Caption() == "Ein" && box.Checked(), "a check box");

    TLabel& label = *form.Label1;
    label.SetAlignment(taCenter);
    label.SetCaption("Hallo");
    Expect(label.Caption() == "Hallo" && label.Alignment() == taCenter && label.Width() > 0, "a label");

    TStrings& lines = form.Memo1->Lines;
    // The layout may have stored lines of its own, and the count of 2 below needs an empty start.
    // Text ends every line with a newline, the last one too.
    lines.Clear();
    lines.Add("eins");
    lines.Add("zwei");
    Expect(lines.Count() == 2 && lines[1] == "zwei" && lines.Text() == "eins\nzwei\n", "a memo's lines");

    TShape& shape = *form.Shape1;
    shape.SetShape(stCircle);
    shape.Brush.SetColor(clLime);
    shape.Pen.SetColor(clNavy);
    shape.Pen.SetWidth(2);
    shape.SetFillMeaning(clLime, "frei");
    Expect(shape.Shape() == stCircle && shape.Brush.Color() == clLime && shape.Pen.Color() == clNavy
            && shape.Pen.Width() == 2 && shape.FillMeaning(clLime) == "frei",
        "a figure");
    // MouseDown and Press each reach Shape1MouseDown once, which makes the 2 below. The handler is
    // cleared only after that.
    shape.MouseDown(mbLeft, ssShift, 1, 2);
    shape.Press();
    Expect(form.presses == 2, "presses run the published handler");
    shape.OnMouseDown = TMouseEvent();
    Expect(!shape.OnMouseDown, "a figure's handler cleared");
    int changes = 0;
    TBrush brush([&changes] { ++changes; });
    brush.SetColor(clRed);
    TPen pen([&changes] { ++changes; });
    pen.SetColor(clBlue);
    TFigureMouseEvent pressed([&changes] { ++changes; });
    // Counts as a change although the event was already empty: one call each from brush, pen and
    // event gives 3.
    pressed = TMouseEvent();
    Expect(changes == 3, "a brush, a pen and a figure's event tell of each change");

    auto* spare = new TButton(&form);
    spare->SetParent(&form);
    Expect(spare->Parent() == &form && form.FindComponent("") == nullptr, "a control made by the program");
    delete spare;
    // The area is deliberately not square: a figure that merely filled 40 by 30 would fail the
    // check below.
    const ShapeFigure figure = ShapeGeometry(stCircle, 40, 30, 1);
    Expect(figure.Right - figure.Left == figure.Bottom - figure.Top, "a circle's figure is square");

    form.SetCaption("Fläche");
    form.SetColor(clWhite);
    Expect(form.Caption() == "Fläche" && form.Color() == clWhite && form.ContentWidth() == form.Width() - 8,
        "a window");
    // Hidden first, so that Show has something to change.
    form.SetVisible(false);
    form.Show();
    Expect(form.Visible(), "Show shows the window");
}

}

int main(int argc, char** argv)
{
    // The shared start-up, which runs until its window is closed: only on demand.
    if (argc > 2 && std::strcmp(argv[2], "run") == 0)
        return RunProgram<TForm>(argc, argv);
    if (argc < 3 || std::strcmp(argv[2], "check") != 0) {
        std::fprintf(stderr, "usage: face LAYOUT check|run\n");
        return 2;
    }
    TApplication application(argv[0]);
    try {
        application.Initialize();
        application.SetDesktopEntry("de.beispiel.face");
        auto* form = new TFaceForm(&application, QString::fromLocal8Bit(argv[1]));
        Expect(form->created == 1, "OnCreate runs once the layout is read");
        Components(*form, application);
        Controls(*form);
        // Comes after Components and Controls, which need the controls this call destroys.
        form->Protected();
        Expect(IsSystemColor(clBtnFace) && !IsSystemColor(clRed), "IsSystemColor");
        Randomize();
        // With a bound of 1 the only possible result is 0, so the check holds whatever Randomize
        // did.
        Expect(IntToStr(Random(1)) == "0", "Random and IntToStr");
        Expect(application.CreateForm<TForm>()->Owner() == &application, "CreateForm");
        // Bound.json is looked for beside the given layout; a path without Form1.json in it stays
        // as it is.
        const QString bound = QString::fromLocal8Bit(argv[1]).replace("Form1.json", "Bound.json");
        auto* boundForm = new TBoundForm(&application, bound);
        boundForm->Button1->Click();
        Expect(boundForm->clicks == 1, "a bound handler runs");
        Compiled(application);
    } catch (const std::exception& error) {
        // An exception can arrive while failures is still 0, so the status 1 is given here
        // explicitly, along with the message.
        application.Stop(1, QString::fromLocal8Bit(error.what()));
    }
    return application.Finish(failures == 0 ? 0 : 1);
}
