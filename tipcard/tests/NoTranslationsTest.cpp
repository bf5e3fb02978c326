// SPDX-License-Identifier: MIT
#include "tipcard/Form1.h"

#include "ContextMenu.h"
#include "GuiTest.h"

#include <QAction>
#include <QLibraryInfo>

namespace {

// Run where Qt's translations are not installed (they are only recommended): the tip
// card works as ever, and the memo's menu is Qt's own, in English.
TEST(WithoutQtsTranslations, TheTipCardWorksAndTheMemosMenuIsEnglish)
{
    ASSERT_EQ(QLibraryInfo::path(QLibraryInfo::TranslationsPath), "/nonexistent/translations");
    auto form = MakeWindow<TForm1>();
    gui::Show(*form);
    for (TCheckBox* box : { form->CheckBox12, form->CheckBox3 })
        gui::Click(*box);
    gui::Click(*form->Button1);
    EXPECT_EQ(form->Label1->Caption(), "2");
    EXPECT_EQ(form->Memo1->Lines.ToList(), (QStringList { "3", "12" }));

    QStringList entries;
    ReadContextMenu(*form, [&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator())
                entries << action->text().section('\t', 0, 0).remove('&');
        }
    });
    EXPECT_EQ(entries, QStringList({ "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All" }));
}

}
