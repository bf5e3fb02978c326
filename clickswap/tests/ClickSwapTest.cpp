// SPDX-License-Identifier: MIT
#include "clickswap/Form1.h"
#include "ui/core/WidgetOf.h"

#include "ClickSwapModel.h"
#include "GuiTest.h"
#include "LayoutTable.h"

#include <QPointer>

namespace {

// Drives the real TForm1 through synthetic clicks and keys, and checks the figure's brush, its
// mouse handler, the focus and the painted pixels. Most tests play a short script of letters on a
// newly shown window and then read CreatedShape, which names the figure only once "E" has been
// played. The parameterised suites derive from this fixture to repeat a script over end states,
// mouse buttons and ways of typing an accelerator.
class ClickSwap : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    // "E" clicks "&Erzeuge", "A" clicks "&Ändern", "p" presses the figure.
    void Play(const QString& script, Qt::MouseButton button = Qt::LeftButton)
    {
        // Letters other than these three are passed over without a failure, so a typo in a script
        // shortens it silently. The chosen mouse button applies to "p" alone.
        for (QChar action : script) {
            if (action == 'E')
                gui::Click(*form->Button1);
            else if (action == 'A')
                gui::Click(*form->Button2);
            else if (action == 'p')
                gui::PressAt(*form, clickswap::kFigureMiddle, button);
        }
    }

    // The form owns its two buttons from the start, and each figure made adds one more component.
    int Figures() const { return form->ComponentCount() - 2; }

    // GoogleTest builds a new fixture for each test, so each begins with a window of its own that
    // has no figure.
    std::unique_ptr<TForm1> form = MakeWindow<TForm1>();
};

TEST_F(ClickSwap, ErzeugeMakesOneWhiteFigureAtTheCornerAndGreysItself)
{
    EXPECT_EQ(Figures(), 0);
    Play("E");
    ASSERT_EQ(Figures(), 1);
    ASSERT_NE(CreatedShape, nullptr);
    EXPECT_EQ(CreatedShape->Owner(), form.get());
    EXPECT_EQ(CreatedShape->Parent(), form.get());
    EXPECT_EQ(WidgetOf(*CreatedShape)->geometry(), clickswap::kFigure);
    EXPECT_TRUE(WidgetOf(*CreatedShape)->isVisible());
    EXPECT_EQ(CreatedShape->Shape(), stRectangle);
    EXPECT_EQ(CreatedShape->Brush.Color(), clWhite);
    EXPECT_EQ(CreatedShape->Pen.Color(), clBlack);
    EXPECT_TRUE(CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed));
    // Names tells which method the event holds, Data which object it is bound to: here this very
    // form.
    EXPECT_EQ(CreatedShape->OnMouseDown.Data(), form.get());
    EXPECT_FALSE(form->Button1->Enabled());
    // The button is greyed by now, so a second click must leave the count at 1.
    Play("E");
    EXPECT_EQ(Figures(), 1);
}

// By keyboard alone: Return presses "&Erzeuge", which has the first focus and, greyed,
// hands it on to "&Ändern"; Tab goes on to the figure, which space, Return and Enter
// press as a click does; the accelerators still work while the figure has the focus.
TEST_F(ClickSwap, TheKeyboardAloneMakesThePressesAndSwapsTheFigure)
{
    ASSERT_EQ(gui::Focused(*form), form->Button1);
    gui::Type(*form, Qt::Key_Return);
    ASSERT_EQ(Figures(), 1);
    EXPECT_EQ(gui::Focused(*form), form->Button2);
    gui::Type(*form, Qt::Key_Tab);
    EXPECT_EQ(gui::Focused(*form), CreatedShape);
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        TColor colour;
    };
    // Each key builds on the one before: space turns white to blue and Return blue to red; "ä"
    // only swaps the handler, so red stays; Enter then gives lime and the last space navy.
    for (const Key& k : { Key { Qt::Key_Space, {}, " ", clBlue }, Key { Qt::Key_Return, {}, "\r", clRed },
             Key { Qt::Key_Adiaeresis, {}, "ä", clRed }, Key { Qt::Key_Enter, Qt::KeypadModifier, "\r", clLime },
             Key { Qt::Key_Space, {}, " ", clNavy } }) {
        gui::Type(*form, k.key, k.modifiers, QString::fromUtf8(k.text));
        EXPECT_EQ(CreatedShape->Brush.Color(), k.colour) << "after key " << k.key;
        // Checked after "ä" too: the accelerator must press "&Ändern" without taking the focus
        // from the figure.
        EXPECT_EQ(gui::Focused(*form), CreatedShape);
    }
    // "&Erzeuge" is greyed and out of the tab order, so Tab from the figure comes round to
    // "&Ändern".
    gui::Type(*form, Qt::Key_Tab);
    EXPECT_EQ(gui::Focused(*form), form->Button2);
}

TEST_F(ClickSwap, AendernBeforeErzeugeDoesNothing)
{
    Play("AA");
    EXPECT_EQ(Figures(), 0);
    EXPECT_TRUE(form->Button1->Enabled());
    // The two early clicks must leave nothing behind: the figure still starts with the blue and
    // red handler, so its first press gives blue, not lime.
    Play("Ep");
    EXPECT_EQ(CreatedShape->Brush.Color(), clBlue);
}

// A script for Play and the state it must end in. The script needs an "E", as the test reads
// CreatedShape without a null check.
struct Sequence {
    const char* name;
    const char* script;
    TColor colour;
    // True when the figure ends with ShapeMouseDownBlueRed, false when it ends with
    // ShapeMouseDownLimeNavy.
    bool blueRed;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// Sequence; failures then show the script instead of raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name << " \"" << sequence.script << '"';
}

class ClickSwapColours : public ClickSwap, public testing::WithParamInterface<Sequence> { };

// A swap changes the handler and leaves the colour until the next press. "EApAp" goes white,
// white, lime, lime, blue and so ends with the blue and red handler.
TEST_P(ClickSwapColours, EndsInTheExpectedColourAndHandler)
{
    Play(GetParam().script);
    EXPECT_EQ(CreatedShape->Brush.Color(), GetParam().colour);
    EXPECT_EQ(CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed), GetParam().blueRed);
    EXPECT_EQ(CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownLimeNavy), !GetParam().blueRed);
    EXPECT_EQ(CreatedShape->OnMouseDown.Data(), form.get());
}

// An even number of "A" ends with the blue and red handler, an odd number with lime and navy. The
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, ClickSwapColours,
    testing::Values(Sequence { "White", "E", clWhite, true }, Sequence { "Blue", "Ep", clBlue, true },
        Sequence { "Red", "Epp", clRed, true }, Sequence { "BlueAgain", "Eppp", clBlue, true },
        Sequence { "SwapKeepsTheColour", "EpA", clBlue, false }, Sequence { "WhiteToLime", "EAp", clLime, false },
        Sequence { "BlueToLime", "EpAp", clLime, false }, Sequence { "RedToLime", "EppAp", clLime, false },
        Sequence { "Navy", "EApp", clNavy, false }, Sequence { "LimeAgain", "EAppp", clLime, false },
        Sequence { "LimeToBlue", "EApAp", clBlue, true }, Sequence { "NavyToBlue", "EAppAp", clBlue, true },
        Sequence { "TwoSwapsRestoreBlueRed", "EpAA", clBlue, true },
        Sequence { "TwoSwapsThenRed", "EpAAp", clRed, true }),
    [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; });

class ClickSwapButtons : public ClickSwap, public testing::WithParamInterface<Qt::MouseButton> { };

TEST_P(ClickSwapButtons, AnyMouseButtonSwitchesTheColour)
{
    // Two presses reach red; the swap and one more press then reach lime, so both handlers are
    // tried with each button.
    Play("Epp", GetParam());
    EXPECT_EQ(CreatedShape->Brush.Color(), clRed);
    Play("Ap", GetParam());
    EXPECT_EQ(CreatedShape->Brush.Color(), clLime);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickSwapButtons, testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton));

// A double click counts as two presses: white to blue, then blue to red.
TEST_F(ClickSwap, ADoubleClickOnAWhiteFigureEndsRed)
{
    Play("E");
    gui::DoubleClickAt(*form, QPoint(10, 50));
    EXPECT_EQ(CreatedShape->Brush.Color(), clRed);
}

// Reads the middle pixel of the rendered window rather than the brush, so a colour that is set but
// not painted fails here.
TEST_F(ClickSwap, TheFigureIsPaintedInItsColour)
{
    Play("Ep");
    EXPECT_EQ(WidgetOf(*form)->grab().toImage().pixelColor(clickswap::kFigureMiddle), QColor(0, 0, 255));
    Play("Ap");
    EXPECT_EQ(WidgetOf(*form)->grab().toImage().pixelColor(clickswap::kFigureMiddle), QColor(0, 255, 0));
    Play("p");
    EXPECT_EQ(WidgetOf(*form)->grab().toImage().pixelColor(clickswap::kFigureMiddle), QColor(0, 0, 128));
}

TEST_F(ClickSwap, TheWindowIsBuiltAsModelled)
{
    table::ExpectBuiltAsModelled(*form, "clickswap", clickswap::Window(), {},
        { { .name = "Button1", .tabOrder = 0 }, { .name = "Button2", .tabOrder = 1 } });
    EXPECT_EQ(gui::Focused(*form), form->Button1);
}

// One way of typing an accelerator letter: with these modifiers, the texts that E
// and Ä then produce.
struct Keystroke {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    const char* e;
    const char* ae;
};

void PrintTo(const Keystroke& keystroke, std::ostream* out)
{
    *out << keystroke.name;
}

class Accelerators : public ClickSwap, public testing::WithParamInterface<Keystroke> {
protected:
    // The text is decoded as UTF-8 because "ä" takes two bytes there; the same call serves plain
    // "e".
    void TypeE() { gui::Type(*form, Qt::Key_E, GetParam().modifiers, QString::fromUtf8(GetParam().e)); }
    void TypeAe() { gui::Type(*form, Qt::Key_Adiaeresis, GetParam().modifiers, QString::fromUtf8(GetParam().ae)); }
};

TEST_P(Accelerators, EPressesErzeugeWhileItIsEnabled)
{
    TypeE();
    // Waits for the figure instead of counting on it being there as soon as the key is sent.
    ASSERT_TRUE(gui::WaitFor([&] { return Figures() == 1; }));
    TypeE();
    // When a key must do nothing there is no change to wait for, so pending work is let run before
    // the count is read.
    gui::Settle();
    EXPECT_EQ(Figures(), 1);
}

TEST_P(Accelerators, AePressesAendern)
{
    // "Ep" leaves the figure blue; the two swaps that follow change only the handler, so it must
    // still be blue at the end.
    Play("Ep");
    TypeAe();
    ASSERT_TRUE(gui::WaitFor([&] { return CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownLimeNavy); }));
    TypeAe();
    ASSERT_TRUE(gui::WaitFor([&] { return CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed); }));
    EXPECT_EQ(CreatedShape->Brush.Color(), clBlue);
}

TEST_P(Accelerators, AeBeforeErzeugeDoesNothing)
{
    TypeAe();
    gui::Settle();
    EXPECT_EQ(Figures(), 0);
    EXPECT_TRUE(form->Button1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Forms, Accelerators,
    testing::Values(Keystroke { "Lower", Qt::NoModifier, "e", "ä" }, Keystroke { "Upper", Qt::ShiftModifier, "E", "Ä" },
        Keystroke { "AltLower", Qt::AltModifier, "e", "ä" },
        Keystroke { "AltUpper", Qt::AltModifier | Qt::ShiftModifier, "E", "Ä" },
        Keystroke { "AltWithoutText", Qt::AltModifier, "", "" },
        // A layout that makes the letters with AltGr, which Qt on X reports as the group switch.
        Keystroke { "MadeWithAltGr", Qt::GroupSwitchModifier, "e", "ä" }),
    [](const testing::TestParamInfo<Keystroke>& info) { return info.param.name; });

TEST_F(ClickSwap, ControlWithTheLetterPressesNothing)
{
    // The text is the control character that Ctrl+E types, not the letter, as a real keyboard
    // would send it.
    gui::Type(*form, Qt::Key_E, Qt::ControlModifier, "\x05");
    gui::Settle();
    EXPECT_EQ(Figures(), 0);
}

TEST_F(ClickSwap, TheFigureGoesWithTheWindow)
{
    Play("E");
    // QPointer turns null by itself when its widget is destroyed, so it can be asked safely after
    // the window has gone.
    QPointer<QWidget> figure = WidgetOf(*CreatedShape);
    form.reset();
    EXPECT_TRUE(figure.isNull());
}

}
