/*
 * Presents an editor's plain text as a list of lines. TStrings stores no lines itself: each read
 * splits the editor's current text again, so what the user typed is included, and each change goes
 * straight into the editor.
 */
#include "Memo.h"

#include "LayoutValue.h"
#include "MemoEdit.h"

#include <QTextCursor>

QStringList TStrings::ToList() const
{
    // "a\nb\n" splits into "a", "b" and "", giving two lines; empty text splits into one empty
    // string and ends as an empty list.
    QStringList lines = Text().split('\n');
    // The break after the last line starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int TStrings::Count() const
{
    return int(ToList().size());
}

QString TStrings::operator[](int index) const
{
    // An index out of range yields an empty string.
    return ToList().value(index);
}

void TStrings::Clear()
{
    edit_.clear();
}

void TStrings::Add(const QString& line)
{
    QTextCursor cursor(edit_.document());
    cursor.movePosition(QTextCursor::End);
    const QString text = Text();
    // Typed text may lack its final break: adding "b" to "a" must give "a\nb\n", not "ab\n".
    if (!text.isEmpty() && !text.endsWith('\n'))
        cursor.insertText("\n");
    cursor.insertText(line + '\n');
}

QString TStrings::Text() const
{
    return edit_.toPlainText();
}

TMemo::TMemo(TComponent* owner)
    : TControl(owner, new MemoEdit)
    , Lines(*static_cast<QPlainTextEdit*>(Widget()))
{
    auto* edit = static_cast<QPlainTextEdit*>(Widget());
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetBounds(0, 0, 185, 89);
}

void TMemo::ReadProperty(const QString& key, const LayoutValue& value)
{
    if (key == "Lines") {
        Lines.Clear();
        for (const QString& line : value.Strings())
            Lines.Add(line);
    } else
        TControl::ReadProperty(key, value);
}
