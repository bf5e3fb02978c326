// SPDX-License-Identifier: MIT
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"

#include "GuiTest.h"

#include <QFontInfo>

namespace {

struct TClicks : TObject {
    int count { 0 };
    void Click(TObject*) { ++count; }
};

TEST(Button, ReturnEnterAndSpacePressTheFocusedButton)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    TClicks clicks;
    button->OnClick = TNotifyEvent(&clicks, &TClicks::Click);
    gui::Show(form);
    button->Widget()->setFocus();

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    for (const Key& k : { Key { Qt::Key_Return, Qt::NoModifier, 1 }, Key { Qt::Key_Enter, Qt::KeypadModifier, 1 },
             Key { Qt::Key_Space, Qt::NoModifier, 1 }, Key { Qt::Key_Return, Qt::ControlModifier, 0 },
             Key { Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, 0 } }) {
        clicks.count = 0;
        gui::Type(form, k.key, k.modifiers);
        EXPECT_EQ(clicks.count, k.clicks) << "key " << k.key << " with modifiers " << k.modifiers;
    }
}

// On a window 192 pixels wide a label at x 33 has room up to 4 pixels inside the
// client area under a 4-pixel frame: a text too wide for it in the regular face is
// drawn in the narrow one.
TEST(Label, ATextTooWideForTheWindowTakesTheNarrowFace)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 192, 300);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetLeft(33);
    label->SetFont(TFont { "MS Sans Serif", -16 });
    gui::Show(form);

    struct Text {
        const char* caption;
        const char* face;
    };
    for (const Text& t : { Text { "Sie ziehen", "Liberation Sans" }, Text { "Sie haben gewonnen !", "Liberation Sans Narrow" },
             Text { "Rechner zieht", "Liberation Sans" } }) {
        label->SetCaption(t.caption);
        EXPECT_EQ(QFontInfo(label->Widget()->font()).family(), t.face) << t.caption;
        EXPECT_LE(label->Left() + label->Width(), 192 - 2 * 4 - 4) << t.caption;
        EXPECT_EQ(label->Widget()->width(), label->Width());
    }
}

}
