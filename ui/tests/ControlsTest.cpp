// SPDX-License-Identifier: MIT
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/WidgetOf.h"

#include "GuiTest.h"
#include "LabelNearTheEdge.h"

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
    WidgetOf(*button)->setFocus();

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

// A text too wide for the label's room in the regular face is drawn in the narrow one.
TEST(Label, ATextTooWideForTheWindowTakesTheNarrowFace)
{
    LabelNearTheEdge near;
    TLabel* label = near.label;

    struct Text {
        const char* caption;
        const char* face;
    };
    for (const Text& t : { Text { "Sie ziehen", "Liberation Sans" }, Text { "Sie haben gewonnen !", "Liberation Sans Narrow" },
             Text { "Rechner zieht", "Liberation Sans" } }) {
        label->SetCaption(t.caption);
        EXPECT_EQ(QFontInfo(WidgetOf(*label)->font()).family(), t.face) << t.caption;
        EXPECT_LE(label->Width(), LabelNearTheEdge::kRoom) << t.caption;
        EXPECT_EQ(WidgetOf(*label)->width(), label->Width());
    }
}

}
