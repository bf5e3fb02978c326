// SPDX-License-Identifier: MIT
#include "ui/core/ProgramLanguage.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QAccessible>

#include <utility>

namespace {

// Built as a program that gives English, or none, as its language: the library's own
// texts are English, though Qt's German translation is there to be loaded.
class InEnglish : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ProgramLanguage(), "en");
        gui::Show(form);
    }

    TEveryKindWindow form { nullptr };
};

TEST_F(InEnglish, AScreenReaderHearsTheFillsInEnglish)
{
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(WidgetOf(*form.Shape1));
    ASSERT_NE(graphic, nullptr);
    const std::pair<TColor, const char*> fills[] = {
        { clWhite, "white" },
        { clRed, "red" },
        { clBlue, "blue" },
        { clLime, "lime" },
        { clNavy, "navy" },
        { clBlack, "black" },
        { TColor(0x00336699), "#996633" },
    };
    for (const auto& [colour, word] : fills) {
        form.Shape1->Brush.SetColor(colour);
        EXPECT_EQ(graphic->text(QAccessible::Description), QString(word)) << std::hex << colour;
    }
    // What a fill means is the program's, said after the library's word.
    form.Shape1->SetFillMeaning(clRed, "marked");
    form.Shape1->Brush.SetColor(clRed);
    EXPECT_EQ(graphic->text(QAccessible::Description), "red, marked");
}

TEST_F(InEnglish, TheMemosMenuIsQtsOwnKeysIncluded)
{
    const auto [entries, keys] = form.ContextMenuTexts();
    EXPECT_EQ(entries, QStringList({ "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" }));
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys)
        EXPECT_TRUE(key.startsWith("Ctrl+")) << key.toStdString();
}

}
