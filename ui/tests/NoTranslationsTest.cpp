// SPDX-License-Identifier: MIT
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QAction>
#include <QLibraryInfo>
#include <QTest>

namespace {

// Run where Qt's translations are not installed (they are only recommended): a window
// read from its layout works as ever, and the memo's menu is Qt's own, in English.
TEST(WithoutQtsTranslations, TheWindowWorksAndTheMemosMenuIsEnglish)
{
    ASSERT_EQ(QLibraryInfo::path(QLibraryInfo::TranslationsPath), "/nonexistent/translations");
    TEveryKindWindow form(nullptr);
    gui::Show(form);
    WidgetOf(*form.Memo1)->setFocus();
    form.Memo1->Lines.Clear();
    QTest::keyClicks(WidgetOf(*form.Memo1), "Tip");
    form.Memo1->Lines.Add("3");
    EXPECT_EQ(LinesOf(form.Memo1->Lines), (QStringList { "Tip", "3" }));

    QStringList entries;
    form.ReadContextMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator())
                entries << action->text().section('\t', 0, 0).remove('&');
        }
    });
    EXPECT_EQ(entries, QStringList({ "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" }));
}

}
