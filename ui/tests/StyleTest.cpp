// SPDX-License-Identifier: MIT
#include "ui/app/Style.h"
#include "ui/controls/CheckBox.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>

namespace {

// The look drawn afresh each time, as Fusion draws it: what the copies must equal.
class Uncopied : public FormStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// A tick square copied from the one drawn before is the same in every pixel as one
// drawn afresh, in every state a box shows, at two places on a coloured window.
TEST(Style, ACopiedTickSquareIsTheSquareDrawnAfresh)
{
    struct State {
        const char* what;
        Qt::CheckState check;
        bool enabled, down, underMouse;
    };
    const State states[] = {
        { "off", Qt::Unchecked, true, false, false },
        { "on", Qt::Checked, true, false, false },
        { "partly", Qt::PartiallyChecked, true, false, false },
        { "off, disabled", Qt::Unchecked, false, false, false },
        { "on, disabled", Qt::Checked, false, false, false },
        { "on, pressed", Qt::Checked, true, true, false },
        { "off, under the mouse", Qt::Unchecked, true, false, true },
    };
    auto form = MakeWindow<TForm>();
    form->SetColor(clNavy);
    auto* box = new TCheckBox(form.get());
    box->SetParent(form.get());
    box->SetCaption("Tee");
    auto& widget = *static_cast<QCheckBox*>(WidgetOf(*box));
    widget.setTristate(true);
    Uncopied afresh;
    for (const State& state : states) {
        for (int left : { 8, 23 }) {
            box->SetBounds(left, 5, 97, 17);
            widget.setCheckState(state.check);
            box->SetEnabled(state.enabled);
            widget.setDown(state.down);
            widget.setAttribute(Qt::WA_UnderMouse, state.underMouse);
            widget.setStyle(nullptr);
            // Twice: the first draws the square, the second copies it.
            WidgetOf(*form)->grab();
            const QImage copied = WidgetOf(*form)->grab().toImage();
            widget.setStyle(&afresh);
            const QImage drawn = WidgetOf(*form)->grab().toImage();
            EXPECT_EQ(copied, drawn) << state.what << " at " << left;
        }
    }
    widget.setStyle(nullptr);
}

}
