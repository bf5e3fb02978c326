// SPDX-License-Identifier: MIT
#include "ui/controls/MemoLines.h"
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QMenu>
#include <QTest>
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

// The lines as a program reads them, one by one.
QStringList ReadBack(const TStrings& lines)
{
    QStringList read;
    for (int i = 0; i < lines.Count(); ++i)
        read << lines[i];
    return read;
}

const QChar kNoBreakSpace = QChar::Nbsp, kLineSeparator = QChar::LineSeparator,
            kParagraphSeparator = QChar::ParagraphSeparator;

struct Listing {
    const char* name;
    QString typed;  // by the user first; "\n" is the Return key
    QStringList added;  // then through Lines.Add
    QStringList lines;  // what Count() and [i] read back
    QString text;  // what Text() gives
};

void PrintTo(const Listing& listing, std::ostream* out)
{
    *out << listing.name;
}

class MemoLines : public Memo, public testing::WithParamInterface<Listing> { };

TEST_P(MemoLines, ReadBackAsTheTextHasThem)
{
    const Listing& listing = GetParam();
    const QStringList typed = listing.typed.split('\n');
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i > 0)
            gui::Type(*form, Qt::Key_Return);
        QTest::keyClicks(edit(), typed[i]);
    }
    for (const QString& line : listing.added)
        form->Memo1->Lines.Add(line);
    const TStrings& lines = form->Memo1->Lines;
    EXPECT_EQ(lines.Text(), listing.text);
    EXPECT_EQ(ReadBack(lines), listing.lines);
    EXPECT_EQ(LinesOf(lines), listing.lines);
    EXPECT_EQ(lines[-1], "");
    EXPECT_EQ(lines[lines.Count()], "");
}

INSTANTIATE_TEST_SUITE_P(Memo, MemoLines,
    testing::Values(Listing { "Nothing", {}, {}, {}, "" },
        Listing { "OneEmptyLine", {}, { "" }, { "" }, "\n" },
        Listing { "Numbers", {}, { "3", "17", "49" }, { "3", "17", "49" }, "3\n17\n49\n" },
        Listing { "EmptyLinesBetween", {}, { "a", "", "", "b" }, { "a", "", "", "b" }, "a\n\n\nb\n" },
        Listing { "BreakInsideALine", {}, { "a\nb", "c" }, { "a", "b", "c" }, "a\nb\nc\n" },
        Listing { "BreakAtTheEnd", {}, { "a\n", "b" }, { "a", "", "b" }, "a\n\nb\n" },
        Listing { "WindowsBreak", {}, { "a\r\nb" }, { "a", "b" }, "a\nb\n" },
        Listing { "CarriageReturn", {}, { "a\rb" }, { "a", "b" }, "a\nb\n" },
        Listing { "ParagraphSeparator", {}, { QString("a") + kParagraphSeparator + "b" }, { "a", "b" }, "a\nb\n" },
        Listing { "LineSeparator", {}, { QString("a") + kLineSeparator + "b", "c" }, { "a", "b", "c" },
            "a\nb\nc\n" },
        Listing { "LineSeparatorAtTheEnd", {}, { QString("a") + kLineSeparator, "b" }, { "a", "", "b" },
            "a\n\nb\n" },
        Listing { "NoBreakSpace", {}, { QString("a") + kNoBreakSpace + "b" }, { "a b" }, "a b\n" },
        Listing { "TypedLineUnended", "Hallo", { "Welt" }, { "Hallo", "Welt" }, "Hallo\nWelt\n" },
        Listing { "TypedLineEnded", "Hallo\n", { "Welt" }, { "Hallo", "Welt" }, "Hallo\nWelt\n" },
        Listing { "TypedLinesOnly", "Hallo\nWelt", {}, { "Hallo", "Welt" }, "Hallo\nWelt" }),
    [](const testing::TestParamInfo<Listing>& info) { return std::string(info.param.name); });

// What was read before the user edits, undoes or the program clears is not what is read after.
TEST_F(Memo, LinesReadBackFollowEveryChange)
{
    TStrings& lines = form->Memo1->Lines;
    for (const char* line : { "eins", "zwei", "drei" })
        lines.Add(line);
    ASSERT_EQ(ReadBack(lines), (QStringList { "eins", "zwei", "drei" }));
    gui::Settle();
    gui::Type(*form, Qt::Key_Home, Qt::ControlModifier);
    gui::Type(*form, Qt::Key_Down);
    QTest::keyClicks(edit(), "x");
    EXPECT_EQ(ReadBack(lines), (QStringList { "eins", "xzwei", "drei" }));
    gui::Type(*form, Qt::Key_End);
    gui::Type(*form, Qt::Key_Return);
    EXPECT_EQ(ReadBack(lines), (QStringList { "eins", "xzwei", "", "drei" }));
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier);
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ReadBack(lines), (QStringList { "eins", "zwei", "drei" }));
    lines.Add("vier");
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[3], "vier");
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

// A window that lists again and again keeps one listing to undo, not all of them: one
// Ctrl+Z brings back the one before, line separators and no-break spaces as they were.
TEST_F(Memo, OneUndoTakesBackTheLastOfManyListings)
{
    TStrings& lines = form->Memo1->Lines;
    QTest::keyClicks(edit(), "mein Tip");
    const auto list = [&](int n) {
        lines.Clear();
        lines.Add(QString::number(n));
        lines.Add(QString("a") + kNoBreakSpace + "b" + kLineSeparator + "c");
        // The listing is one event's; the next starts a step of its own.
        gui::Settle();
    };
    const QTextDocument& document = *edit()->document();
    list(1);
    list(2);
    // Qt counts the edits of a step, the same for each listing of the same lines.
    const int stepsAfterTwo = document.availableUndoSteps();
    QString before;
    for (int n = 3; n <= 300; ++n) {
        before = document.toRawText();
        list(n);
    }
    EXPECT_EQ(document.availableUndoSteps(), stepsAfterTwo);
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.toRawText(), before);
    EXPECT_EQ(ReadBack(lines), (QStringList { "299", "a b", "c" }));
    gui::Type(*form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ReadBack(lines), (QStringList { "300", "a b", "c" }));
}

// The memo's context menu speaks German, keys included, as the rest of the programs do.
TEST_F(Memo, TheContextMenuIsGerman)
{
    const auto [entries, keys] = form->ContextMenuTexts();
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
