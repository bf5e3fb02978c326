// SPDX-License-Identifier: MIT
#include "ui/controls/Memo.h"

#include "ui/controls/MemoEdit.h"
#include "ui/controls/MemoLines.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/WidgetOf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

TStrings::TStrings(QPlainTextEdit& edit)
    : edit_(edit)
    , changes_(QObject::connect(edit.document(), &QTextDocument::contentsChange,
          [this](int position, int /*removed*/, int /*added*/) { Changed(position); }))
{
}

TStrings::~TStrings()
{
    QObject::disconnect(changes_);
}

void TStrings::Changed(int position)
{
    // The paragraphs before the one changed are as they were.
    const QTextDocument* document = edit_.document();
    QTextBlock changed = document->findBlock(position);
    if (!changed.isValid())
        changed = document->lastBlock();
    const auto first = size_t(changed.blockNumber());
    if (first < paragraphStarts_.size()) {
        read_.resize(paragraphStarts_[first]);
        paragraphStarts_.resize(first);
    }
}

void TStrings::ReadRest() const
{
    const QTextDocument* document = edit_.document();
    if (paragraphStarts_.size() == size_t(document->blockCount()))
        return;
    for (QTextBlock block = document->findBlockByNumber(int(paragraphStarts_.size())); block.isValid();
         block = block.next()) {
        paragraphStarts_.push_back(read_.size());
        // As the memo's text has them: a line separator breaks the line, a no-break
        // space is a space.
        read_ += block.text().replace(QChar::Nbsp, u' ').split(QChar::LineSeparator);
    }
}

int TStrings::Count() const
{
    ReadRest();
    return int(read_.size()) - (read_.constLast().isEmpty() ? 1 : 0);
}

QString TStrings::operator[](int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return read_.at(index);
}

QStringList LinesOf(const TStrings& strings)
{
    QStringList lines = strings.Text().split('\n');
    // The break after the last line starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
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
    // A step that starts by taking all of the text away is where the user's undo
    // starts, as after Qt's own clear(): Ctrl+Z brings back the text it took, and
    // nothing from before. Otherwise every listing would stay for as long as the memo
    // lives, in the history and in the document's store of the text it held, which
    // only a new start empties. The text starts anew as it is, line separators and
    // no-break spaces kept, so that the step takes away and gives back the same.
    if (!inStep_)
        edit_.document()->setPlainText(edit_.document()->toRawText());
    QTextCursor cursor = ProgramEdit();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

namespace {

// Whether the text is empty or its last line is ended; only the last character tells.
bool EndsLine(const QTextDocument& document)
{
    // The paragraph end after the last character is the document's own, never removed.
    const int last = document.characterCount() - 2;
    if (last < 0)
        return true;
    const QChar character = document.characterAt(last);
    return character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

}

void TStrings::Add(const QString& line)
{
    QTextCursor cursor = ProgramEdit();
    cursor.movePosition(QTextCursor::End);
    if (!EndsLine(*edit_.document()))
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
