// SPDX-License-Identifier: MIT
#include "ui/controls/Memo.h"

#include "ui/controls/MemoEdit.h"
#include "ui/controls/MemoLines.h"
#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"
#include "ui/platform/InputMethod.h"

#include <QMetaObject>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <vector>

namespace {

// A memo takes typed text: a program that links it loads the desktop's input method.
[[maybe_unused]] const bool kTakesTypedText = TypedText::Taken();

}

struct TStrings::Private {
    explicit Private(QPlainTextEdit& edit)
        : edit(edit)
        , changes(QObject::connect(edit.document(), &QTextDocument::contentsChange,
              [this](int position, int /*removed*/, int /*added*/) { Changed(position); }))
    {
    }
    ~Private() { QObject::disconnect(changes); }
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;

    // A cursor for one change by the program, inside the undo step of this event.
    QTextCursor ProgramEdit();
    // The lines of the paragraphs from the one at this position on are read again.
    void Changed(int position);
    // Reads the lines of the paragraphs not read since they last changed.
    void ReadRest();

    QPlainTextEdit& edit;
    bool inStep { false };
    QMetaObject::Connection changes;
    // Every paragraph's lines read so far, from the first paragraph on: a paragraph
    // holds more than one where it has line separators. The last, if empty, is where a
    // final line break leaves the text, and starts no line.
    QStringList read;
    // Where in read each paragraph read so far starts.
    std::vector<qsizetype> paragraphStarts;
};

TStrings::TStrings(TMemo& memo)
    : d(std::make_unique<Private>(*static_cast<QPlainTextEdit*>(WidgetOf(memo))))
{
}

TStrings::~TStrings() = default;

void TStrings::Private::Changed(int position)
{
    // The paragraphs before the one changed are as they were.
    const QTextDocument* document = edit.document();
    QTextBlock changed = document->findBlock(position);
    if (!changed.isValid())
        changed = document->lastBlock();
    const auto first = size_t(changed.blockNumber());
    if (first < paragraphStarts.size()) {
        read.resize(paragraphStarts[first]);
        paragraphStarts.resize(first);
    }
}

void TStrings::Private::ReadRest()
{
    const QTextDocument* document = edit.document();
    if (paragraphStarts.size() == size_t(document->blockCount()))
        return;
    for (QTextBlock block = document->findBlockByNumber(int(paragraphStarts.size())); block.isValid();
         block = block.next()) {
        paragraphStarts.push_back(read.size());
        // As the memo's text has them: a line separator breaks the line, a no-break
        // space is a space.
        read += block.text().replace(QChar::Nbsp, u' ').split(QChar::LineSeparator);
    }
}

int TStrings::Count() const
{
    d->ReadRest();
    return int(d->read.size()) - (d->read.constLast().isEmpty() ? 1 : 0);
}

QString TStrings::operator[](int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return d->read.at(index);
}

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

QTextCursor TStrings::Private::ProgramEdit()
{
    QTextCursor cursor(edit.document());
    if (inStep) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
        inStep = true;
        // The step ends when the event has been handled and the loop runs again.
        QTimer::singleShot(0, &edit, [this] { inStep = false; });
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
    if (!d->inStep)
        d->edit.document()->setPlainText(d->edit.document()->toRawText());
    QTextCursor cursor = d->ProgramEdit();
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
    QTextCursor cursor = d->ProgramEdit();
    cursor.movePosition(QTextCursor::End);
    if (!EndsLine(*d->edit.document()))
        cursor.insertText("\n");
    cursor.insertText(line + '\n');
    cursor.endEditBlock();
}

QString TStrings::Text() const
{
    return d->edit.toPlainText();
}

TMemo::TMemo(TComponent* owner)
    : TControl(owner, new ControlWidget<MemoEdit>(Private::Home(owner)))
    , Lines(*this)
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
