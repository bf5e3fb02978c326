// SPDX-License-Identifier: MIT
#pragma once

#include "Control.h"

#include <QStringList>
#include <QTextCursor>

class QPlainTextEdit;

// The lines of a memo's text. Every line ends with a line break, so a memo
// holding one empty line shows a break and a second, empty line to type on.
// The changes a program makes while handling one event are one step for the user's
// undo: one Ctrl+Z takes back a whole listing.
class TStrings {
public:
    explicit TStrings(QPlainTextEdit& edit)
        : edit_(edit)
    {
    }
    int Count() const;
    QString operator[](int index) const;
    QStringList ToList() const;
    void Clear();
    void Add(const QString& line);
    QString Text() const;

private:
    // A cursor for one change by the program, inside the undo step of this event.
    QTextCursor ProgramEdit();

    QPlainTextEdit& edit_;
    bool inStep_ { false };
};

// An editable multi-line text. Tab moves the focus on instead of typing a tab.
class TMemo : public TControl {
public:
    static constexpr const char* Kind = "TMemo";
    explicit TMemo(TComponent* owner);

    TStrings Lines;

    void ReadProperty(const QString& key, const LayoutValue& value) override;
};
