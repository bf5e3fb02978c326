// SPDX-License-Identifier: MIT
#include "ui/controls/MemoEdit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>

namespace {

// Breaking a line at a word boundary where it can and anywhere where it must costs Qt
// a scan of the whole remaining run for every line it breaks inside the run: a run of
// n characters without a space takes time growing as n squared (a minute for a pasted
// 100,000). Runs up to this length stay cheap.
constexpr int kLongRun = 1000;

bool HasLongRun(const QString& text)
{
    int run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongRun)
            return true;
    }
    return false;
}

enum BlockState { kShortRuns = 0, kLongRuns = 1 };

}

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this,
        [this](int position, int, int added) { ContentsChanged(position, added); });
}

// A paste with nothing on offer: Qt 6.4 reads the first of the offered types without
// asking whether there is one, and crashes when the selection or clipboard offers none
// (no program owns it, or its owner lists no types). Such a paste ends here.
void MemoEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !Offers(QClipboard::Selection))
        event->accept();
    else
        QPlainTextEdit::mouseReleaseEvent(event);
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !Offers(QClipboard::Clipboard))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
}

// Pasted and dropped text comes from other programs. Qt decodes it with invalid UTF-8
// replaced, but keeps a NUL, which the screen shows as nothing and where a screen
// reader stops reading: it goes, so that both agree on the text.
void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || !source->text().contains(QChar::Null))
        return QPlainTextEdit::insertFromMimeData(source);
    QMimeData valid;
    valid.setText(source->text().remove(QChar::Null));
    QPlainTextEdit::insertFromMimeData(&valid);
}

bool MemoEdit::Offers(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data && !data->formats().isEmpty();
}

// Words wrap whole, as long as no line holds a run too long to break cheaply; while one
// does, lines break anywhere, which costs the same for every length. The document is
// laid out after this, so the new mode applies to the change itself.
void MemoEdit::ContentsChanged(int position, int added)
{
    bool longRuns = false;
    const QTextDocument* text = document();
    for (QTextBlock block = text->findBlock(position); block.isValid() && block.position() <= position + added;
         block = block.next()) {
        block.setUserState(HasLongRun(block.text()) ? kLongRuns : kShortRuns);
        longRuns = longRuns || block.userState() == kLongRuns;
    }
    if (!longRuns && wordWrapMode() == QTextOption::WrapAnywhere) {
        for (QTextBlock block = text->begin(); block.isValid() && !longRuns; block = block.next())
            longRuns = block.userState() == kLongRuns;
    }
    const QTextOption::WrapMode mode = longRuns ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
