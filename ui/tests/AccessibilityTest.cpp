// SPDX-License-Identifier: MIT
#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"

#include "GuiTest.h"

#include <QAccessible>
#include <QPalette>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

TEST(Accessibility, AFigureIsAGraphicNamedByItsControlAndDescribedByItsFill)
{
    TForm form(nullptr);
    form.SetCaption("Probe");
    auto* figure = new TShape(&form);
    figure->SetName("Shape7");
    figure->SetParent(&form);
    gui::Show(form);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Probe");

    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(WidgetOf(*figure));
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(graphic->text(QAccessible::Name), "Shape7");
    // A colour with a word of its own, and one without, by its red, green and blue.
    for (const auto& [colour, word] : { std::pair { clRed, "rot" }, { TColor(0x00336699), "#996633" } }) {
        figure->Brush.SetColor(colour);
        EXPECT_EQ(graphic->text(QAccessible::Description), word);
    }
    figure->SetVisible(false);
    EXPECT_TRUE(graphic->state().invisible);
}

struct TPresses : TObject {
    std::vector<std::tuple<TObject*, TMouseButton, TShiftState, int, int>> presses;
    void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)
    {
        presses.emplace_back(Sender, Button, Shift, X, Y);
    }
};

// A figure that answers mouse presses offers the press action, which presses it as
// the left button does at its centre; hidden, or with no handler, it offers nothing.
TEST(Accessibility, AFigureWithAMouseHandlerCanBePressed)
{
    TForm form(nullptr);
    auto* figure = new TShape(&form);
    figure->SetParent(&form);
    figure->SetBounds(10, 10, 98, 13);
    gui::Show(form);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(WidgetOf(*figure))->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().isEmpty());

    TPresses handler;
    figure->OnMouseDown = TMouseEvent(&handler, &TPresses::MouseDown);
    ASSERT_EQ(actions->actionNames(),
        (QStringList { QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction() }));
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(handler.presses.size(), 1u);
    EXPECT_EQ(handler.presses[0], std::make_tuple(static_cast<TObject*>(figure), mbLeft, TShiftState(ssLeft), 49, 6));

    figure->SetVisible(false);
    EXPECT_TRUE(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(handler.presses.size(), 1u);
}

// A disabled figure, or one in a disabled window, offers no action and takes none: it
// is neither pressed nor focused.
TEST(Accessibility, ADisabledFigureActsByNoRoad)
{
    const std::pair<const char*, std::function<void(TForm&, TShape&)>> disablings[] = {
        { "the figure", [](TForm&, TShape& figure) { figure.SetEnabled(false); } },
        { "its window", [](TForm& form, TShape&) { form.SetEnabled(false); } },
    };
    for (const auto& [disabled, disable] : disablings) {
        SCOPED_TRACE(std::string(disabled) + " disabled");
        TForm form(nullptr);
        auto* button = new TButton(&form);
        button->SetParent(&form);
        auto* figure = new TShape(&form);
        figure->SetParent(&form);
        figure->SetBounds(100, 10, 98, 13);
        TPresses handler;
        figure->OnMouseDown = TMouseEvent(&handler, &TPresses::MouseDown);
        gui::Show(form);
        WidgetOf(*button)->setFocus();
        disable(form, *figure);
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(WidgetOf(*figure))->actionInterface();
        EXPECT_TRUE(actions->actionNames().isEmpty());
        actions->doAction(QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        gui::Settle();
        EXPECT_TRUE(handler.presses.empty());
        EXPECT_NE(gui::Focused(form), figure);
    }
}

// A fill in a desktop colour is said as the palette draws it, by its word where the
// drawn colour has one.
TEST(Accessibility, AFillInADesktopColourIsSaidAsDrawn)
{
    TForm form(nullptr);
    auto* figure = new TShape(&form);
    figure->SetParent(&form);
    gui::Show(form);
    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::ButtonText, Qt::black);
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, Qt::white);
    const std::tuple<const QPalette&, TColor, const char*> cases[] = {
        { light, clBtnFace, "#efefef" },
        { light, clWindow, "weiß" },
        { light, clWindowText, "schwarz" },
        { light, clBtnText, "schwarz" },
        { dark, clWindow, "#2a2e32" },
        { dark, clWindowText, "weiß" },
    };
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(WidgetOf(*figure));
    for (const auto& [palette, colour, word] : cases) {
        WidgetOf(form)->setPalette(palette);
        figure->Brush.SetColor(colour);
        EXPECT_EQ(graphic->text(QAccessible::Description), QString(word)) << std::hex << colour;
    }
}

// A figure Tab or an arrow moves the focus to reads as focused to a screen reader, by
// its name; one that answers presses reads as focusable.
TEST(Accessibility, AFigureTheFocusReachesReadsAsFocused)
{
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    TPresses handler;
    std::vector<TShape*> figures;
    for (int i = 0; i < 2; ++i) {
        figures.push_back(new TShape(&form));
        figures[i]->SetParent(&form);
        figures[i]->SetBounds(100, 10 + 20 * i, 98, 13);
        figures[i]->OnMouseDown = TMouseEvent(&handler, &TPresses::MouseDown);
    }
    gui::Show(form);
    WidgetOf(*button)->setFocus();
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(WidgetOf(*figures[0]));
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(WidgetOf(*figures[1]));
    EXPECT_TRUE(first->state().focusable);
    gui::Type(form, Qt::Key_Tab);
    EXPECT_TRUE(first->state().focused);
    gui::Type(form, Qt::Key_Space);
    gui::Type(form, Qt::Key_Down);
    EXPECT_FALSE(first->state().focused);
    EXPECT_TRUE(second->state().focused);
    EXPECT_EQ(second->text(QAccessible::Name), "Shape2");
    ASSERT_EQ(handler.presses.size(), 1u);
    EXPECT_EQ(std::get<0>(handler.presses[0]), figures[0]);
}

// A figure made at run time is named as the designer would have named it; a fill
// with a meaning in the program is said with it.
TEST(Accessibility, AnUnnamedFigureIsNamedByItsKindAndAFillByItsMeaning)
{
    TForm form(nullptr);
    new TShape(&form);
    auto* second = new TShape(&form);
    second->SetParent(&form);
    second->SetFillMeaning(clRed, "markiert");
    gui::Show(form);
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(WidgetOf(*second));
    EXPECT_EQ(graphic->text(QAccessible::Name), "Shape2");
    EXPECT_EQ(graphic->text(QAccessible::Description), "weiß");
    second->Brush.SetColor(clRed);
    EXPECT_EQ(graphic->text(QAccessible::Description), "rot, markiert");
}

}
