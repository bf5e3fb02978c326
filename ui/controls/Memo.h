// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

#include <QMetaObject>
#include <QStringList>

#include <vector>

class QPlainTextEdit;
class QTextCursor;
class TMemo;

// The lines of a memo's text. Every line ends with a line break, so a memo
// holding one empty line shows a break and a second, empty line to type on.
// The changes a program makes while handling one event are one step for the user's
// undo: one Ctrl+Z takes back a whole listing.
class TStrings {
public:
    ~TStrings();
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const;
    QString operator[](int index) const;
    void Clear();
    void Add(const QString& line);
    QString Text() const;

private:
    friend class TMemo;
    explicit TStrings(QPlainTextEdit& edit);

    // A cursor for one change by the program, inside the undo step of this event.
    QTextCursor ProgramEdit();
    // The lines of the paragraphs from the one at this position on are read again.
    void Changed(int position);
    // Reads the lines of the paragraphs not read since they last changed.
    void ReadRest() const;

    QPlainTextEdit& edit_;
    bool inStep_ { false };
    QMetaObject::Connection changes_;
    // Every paragraph's lines read so far, from the first paragraph on: a paragraph
    // holds more than one where it has line separators. The last, if empty, is where a
    // final line break leaves the text, and starts no line.
    mutable QStringList read_;
    // Where in read_ each paragraph read so far starts.
    mutable std::vector<qsizetype> paragraphStarts_;
};

// An editable multi-line text. Tab moves the focus on instead of typing a tab.
class TMemo : public TControl {
public:
    static constexpr const char* Kind = "TMemo";
    explicit TMemo(TComponent* owner);

    TStrings Lines;

protected:
    const PropertyTable& StoredProperties() const override;
};
