// SPDX-License-Identifier: MIT
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <optional>

// The window of every kind as its layout stores it: where each control stands, how
// large, in which font and colours, and the order the Tab key takes.
namespace {

class StoredWindow : public testing::Test {
protected:
    void SetUp() override { gui::Show(*form); }

    QImage Grab(const TControl& control) const { return WidgetOf(control)->grab().toImage(); }

    std::unique_ptr<TEveryKindWindow> form = MakeWindow<TEveryKindWindow>();
};

TEST_F(StoredWindow, EveryControlStandsWhereStoredInItsWindowsFontUnlessItHasItsOwn)
{
    struct Stored {
        TControl* control;
        QRect bounds;
        int fontHeight;
    };
    for (const Stored& s : { Stored { form->Button1, { 8, 48, 90, 25 }, 10 },
             Stored { form->CheckBox1, { 8, 84, 97, 17 }, 10 }, Stored { form->Memo1, { 104, 48, 72, 98 }, 10 },
             Stored { form->Shape1, { 8, 160, 98, 13 }, 10 } }) {
        const QWidget* widget = WidgetOf(*s.control);
        EXPECT_EQ(widget->geometry(), s.bounds) << s.control->Name().toStdString();
        EXPECT_EQ(QRect(s.control->Left(), s.control->Top(), s.control->Width(), s.control->Height()), s.bounds);
        EXPECT_TRUE(widget->isVisible()) << s.control->Name().toStdString();
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans") << s.control->Name().toStdString();
        EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), s.fontHeight) << s.control->Name().toStdString();
    }
    EXPECT_EQ(QFontInfo(WidgetOf(*form->Label1)->font()).pixelSize(), 16);
    EXPECT_EQ(form->Caption(), "Jede Art");
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "1", "49" }));
}

// Once the layout is read a label takes the size of its caption, whatever size it was
// stored with, and keeps its corner as the caption changes.
TEST_F(StoredWindow, TheLabelTakesTheSizeOfItsCaption)
{
    // First as stored ("Zahl"), then as the program sets it.
    for (const char* caption : { static_cast<const char*>(nullptr), "Sie ziehen", "7", "" }) {
        if (caption)
            form->Label1->SetCaption(caption);
        const QString shown = form->Label1->Caption();
        const QFontMetrics metrics(WidgetOf(*form->Label1)->font());
        const QRect fitted(33, 8, metrics.horizontalAdvance(shown), metrics.height());
        EXPECT_EQ(WidgetOf(*form->Label1)->geometry(), fitted) << shown.toStdString();
        EXPECT_EQ(QRect(form->Label1->Left(), form->Label1->Top(), form->Label1->Width(), form->Label1->Height()), fitted);
    }
}

// The columns of the label that hold ink of its red font.
std::pair<int, int> InkColumns(const QImage& image)
{
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 100 && pixel.blue() < 100) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return { first, last };
}

// A label the program widens shows its caption where its alignment says: the stored
// centre first, in the colour of its font.
TEST_F(StoredWindow, TheLabelsCaptionStandsAsAlignedInTheColourOfItsFont)
{
    const int ink = form->Label1->Width();
    form->Label1->SetWidth(150);
    struct Case {
        std::optional<TAlignment> alignment;
        int left;
    };
    for (const Case& c : { Case { {}, (150 - ink) / 2 }, Case { taLeftJustify, 0 }, Case { taRightJustify, 150 - ink },
             Case { taCenter, (150 - ink) / 2 } }) {
        if (c.alignment)
            form->Label1->SetAlignment(*c.alignment);
        const auto [first, last] = InkColumns(Grab(*form->Label1));
        ASSERT_LE(first, last) << "no red ink";
        // The glyphs' ink lies a pixel or two inside their advance.
        EXPECT_GE(first, c.left) << "alignment " << c.alignment.value_or(taCenter);
        EXPECT_LE(first, c.left + 3) << "alignment " << c.alignment.value_or(taCenter);
        EXPECT_LE(last, c.left + ink) << "alignment " << c.alignment.value_or(taCenter);
    }
}

// The window's stored colour (a number, blue in the high byte) fills the client area;
// the figure is filled with its stored brush inside its black outline.
TEST_F(StoredWindow, TheWindowAndTheFigureArePaintedInTheirStoredColours)
{
    const QImage window = WidgetOf(*form)->grab().toImage();
    EXPECT_EQ(window.pixelColor(150, 190), QColor(255, 255, 192));
    const QPoint corner(form->Shape1->Left(), form->Shape1->Top());
    EXPECT_EQ(window.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(window.pixelColor(corner + QPoint(97, 12)), QColor(Qt::black));
    EXPECT_EQ(window.pixelColor(gui::CentreOf(*form->Shape1)), QColor(Qt::green));
}

// The control of the smallest TabOrder has the focus when the window opens; Tab runs
// through the rest by TabOrder, whatever order the layout lists them in, then on to the
// figure that answers the mouse, and round; Shift+Tab goes back. The memo passes Tab
// on rather than typing it.
TEST_F(StoredWindow, TheFocusFollowsTheTabOrderOfTheLayout)
{
    EXPECT_EQ(gui::Focused(*form), form->CheckBox1);
    struct Step {
        Qt::Key key;
        TControl* focused;
    };
    for (const Step& step : { Step { Qt::Key_Tab, form->Memo1 }, Step { Qt::Key_Tab, form->Button1 },
             Step { Qt::Key_Tab, form->Shape1 }, Step { Qt::Key_Tab, form->CheckBox1 },
             Step { Qt::Key_Backtab, form->Shape1 }, Step { Qt::Key_Backtab, form->Button1 },
             Step { Qt::Key_Backtab, form->Memo1 }, Step { Qt::Key_Backtab, form->CheckBox1 } }) {
        gui::Type(*form, step.key, step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(gui::Focused(*form), step.focused) << "after " << (step.key == Qt::Key_Tab ? "Tab" : "Shift+Tab")
                                                     << " to " << step.focused->Name().toStdString();
    }
    EXPECT_EQ(LinesOf(form->Memo1->Lines), (QStringList { "1", "49" }));
}

}
