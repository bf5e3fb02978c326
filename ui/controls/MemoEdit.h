// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

// The text box behind a memo: Qt's plain text editor, kept safe and fast where Qt 6.4
// on a desktop is neither.
class MemoEdit : public QPlainTextEdit {
public:
    explicit MemoEdit(QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    static bool Offers(QClipboard::Mode mode);
    void ContentsChanged(int position, int added);
};
