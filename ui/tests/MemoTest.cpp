// SPDX-License-Identifier: MIT
#include "ui/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QMenu>
#include <QTextLayout>
#include <QTimer>

#include <functional>

namespace {

// A memo 72 pixels wide, as the tip card's: how it breaks pasted text, and its menu.
// Each test starts on it focused and emptied.
class Memo : public testing::Test {
protected:
    void SetUp() override
    {
        gui::Show(*form);
        WidgetOf(*form->Memo1)->setFocus();
        Clear();
    }

    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(WidgetOf(*form->Memo1)); }

    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        gui::Type(*form, Qt::Key_V, Qt::ControlModifier);
    }

    void Clear()
    {
        gui::Type(*form, Qt::Key_A, Qt::ControlModifier);
        gui::Type(*form, Qt::Key_Delete);
    }

    // The lines the first paragraph is shown in, as the memo broke them.
    QStringList ShownLines() const
    {
        const QTextBlock block = edit()->document()->firstBlock();
        const QTextLayout* layout = block.layout();
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        return lines;
    }

    std::unique_ptr<TEveryKindWindow> form = MakeWindow<TEveryKindWindow>();
};

const QString kWords = QString("Zahl Wahl Tipp ").repeated(8);

TEST_F(Memo, WordsWrapWhole)
{
    Paste(kWords);
    const QStringList lines = ShownLines();
    ASSERT_GT(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(' ')) << "a word broken at \"" << line.toStdString() << '"';
}

TEST_F(Memo, AnUnbrokenRunFillsEveryLineAndAllOfItIsKept)
{
    const QString run(20000, 'x');
    Paste(run);
    EXPECT_EQ(edit()->toPlainText(), run);
    const QStringList lines = ShownLines();
    ASSERT_GT(lines.size(), 100);
    for (int i = 0; i + 1 < lines.size(); ++i)
        ASSERT_EQ(lines[i].size(), lines[0].size()) << "line " << i;
    // Typing goes on at its end.
    gui::Type(*form, Qt::Key_Y, Qt::NoModifier, "y");
    EXPECT_EQ(edit()->toPlainText(), run + 'y');
}

TEST_F(Memo, OnceTheLongRunIsGoneWordsWrapWholeAgain)
{
    Paste(QString(5000, 'x'));
    Clear();
    Paste(kWords);
    for (const QString& line : ShownLines())
        EXPECT_TRUE(line.endsWith(' ')) << "a word broken at \"" << line.toStdString() << '"';
}

// The memo's context menu speaks German, keys included, as the rest of the programs do.
TEST_F(Memo, TheContextMenuIsGerman)
{
    QStringList entries, keys;
    form->ReadContextMenu([&](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            // "&Rückgängig\tStrg+Z": the entry, then its key as the menu shows it.
            const QStringList parts = action->text().split('\t');
            entries << QString(parts[0]).remove('&');
            if (parts.size() > 1)
                keys << parts[1];
        }
    });
    EXPECT_EQ(entries, QStringList({ "Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                           "Alles auswählen" }));
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys)
        EXPECT_TRUE(key.startsWith("Strg+")) << key.toStdString();
}

// The menu is the desktop's, not the window's: it is drawn in the desktop's font.
TEST_F(Memo, TheContextMenuKeepsTheDesktopsFont)
{
    QFont shown;
    form->ReadContextMenu([&](QMenu& menu) { shown = menu.font(); });
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(shown.family(), desktop.family());
    EXPECT_EQ(shown.pointSizeF(), desktop.pointSizeF());
    EXPECT_NE(shown.family(), WidgetOf(*form)->font().family());
}

}
