#include "ui/Form.h"
#include "ui/Shape.h"

#include "GuiTest.h"

#include <QAccessible>

namespace {

TEST(Accessibility, AFigureIsAGraphicNamedByItsControlAndDescribedByItsFill)
{
    TForm form(nullptr);
    form.SetCaption("Probe");
    auto* figure = new TShape(&form);
    figure->SetName("Shape7");
    figure->SetParent(&form);
    gui::Show(form);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Probe");

    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(figure->Widget());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(graphic->text(QAccessible::Name), "Shape7");
    for (const auto& [colour, word] : { std::pair { clWhite, "weiß" }, { clRed, "rot" }, { clBlue, "blau" },
             { clLime, "hellgrün" }, { clNavy, "marineblau" }, { TColor(0x00336699), "#996633" } }) {
        figure->Brush.SetColor(colour);
        EXPECT_EQ(graphic->text(QAccessible::Description), word);
    }
    figure->SetVisible(false);
    EXPECT_TRUE(graphic->state().invisible);
}

}
