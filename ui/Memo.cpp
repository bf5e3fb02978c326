#include "Memo.h"

#include "LayoutValue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// The text box of a memo. Qt 6.4 pastes by reading the first of the offered types
// without asking whether there is one, and crashes when the selection or clipboard
// offers none: no program owns it, or its owner lists no types. Such a paste has
// nothing to insert, so it ends here.
class MemoEdit : public QPlainTextEdit {
protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::MiddleButton && !Offers(QClipboard::Selection))
            event->accept();
        else
            QPlainTextEdit::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste) && !Offers(QClipboard::Clipboard))
            event->accept();
        else
            QPlainTextEdit::keyPressEvent(event);
    }

private:
    static bool Offers(QClipboard::Mode mode)
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        return data && !data->formats().isEmpty();
    }
};

}

QStringList TStrings::ToList() const
{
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
