// SPDX-License-Identifier: MIT
#include "Memo.h"

#include "MemoLines.h"
#include "LayoutValue.h"
#include "MemoEdit.h"
#include "WidgetOf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Keeps a memo's text in the Qt editor alone and splits it into lines on each read, so Count and
// indexing also see what the user typed. Clear and Add write through a cursor from ProgramEdit,
// whose edit block they must end; blocks opened before the event loop runs again join into one
// undo step. Lines from a layout take the same path, then the undo history is emptied.
QStringList LinesOf(const TStrings& strings)
{
    // The split gives at least one entry, so last() is valid: an empty text gives no lines,
    // "a\n\n" gives "a" and an empty line.
    QStringList lines = strings.Text().split('\n');
    // The break after the last line starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TStrings::Count() const
{
    return int(LinesOf(*this).size());
}

QString TStrings::operator[](int index) const
{
    // An index out of range gives an empty string. Each call splits the whole text again, so a
    // long loop should work on LinesOf once.
    return LinesOf(*this).value(index);
}

QTextCursor TStrings::ProgramEdit()
{
    QTextCursor cursor(edit_.document());
    if (inStep_) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
        inStep_ = true;
        // The step ends when the event has been handled and the loop runs again.
        QTimer::singleShot(0, &edit_, [this] { inStep_ = false; });
    }
    return cursor;
}

void TStrings::Clear()
{
    // Removing through the cursor keeps the change undoable; the editor's own clear() would drop
    // the undo history.
    QTextCursor cursor = ProgramEdit();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void TStrings::Add(const QString& line)
{
    QTextCursor cursor = ProgramEdit();
    cursor.movePosition(QTextCursor::End);
    // The user may have left the last line without a break: adding "b" to "a" must give "a\nb\n",
    // not "ab\n".
    const QString text = Text();
    if (!text.isEmpty() && !text.endsWith('\n'))
        cursor.insertText("\n");
    cursor.insertText(line + '\n');
    cursor.endEditBlock();
}

QString TStrings::Text() const
{
    return edit_.toPlainText();
}

TMemo::TMemo(TComponent* owner)
    : TControl(owner, new MemoEdit)
    , Lines(*static_cast<QPlainTextEdit*>(WidgetOf(*this)))
{
    auto* edit = static_cast<QPlainTextEdit*>(WidgetOf(*this));
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetBounds(0, 0, 185, 89);
}

namespace {

void ReadLines(TMemo& memo, const QStringList& lines)
{
    memo.Lines.Clear();
    for (const QString& line : lines)
        memo.Lines.Add(line);
    // The stored lines are where the user starts, not a change to take back.
    static_cast<QPlainTextEdit*>(WidgetOf(memo))->document()->clearUndoRedoStacks();
}

}

const PropertyTable& TMemo::StoredProperties() const
{
    static const PropertyTable table("TMemo", &TControl::StoredProperties(),
        {
            Stored<TMemo, &LayoutValue::Strings, &ReadLines>("Lines",
                { "list of texts", "[]", "Its text, a line each; where the user's undo starts." }),
            StoredTabOrder(),
        });
    return table;
}
