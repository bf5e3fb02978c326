// SPDX-License-Identifier: MIT
#pragma once

#include "Control.h"
#include "ControlKinds.h"

class QPlainTextEdit;
class QTextCursor;
class TMemo;

// The lines of a memo's text. Every line ends with a line break, so a memo
// holding one empty line shows a break and a second, empty line to type on.
// The changes a program makes while handling one event are one step for the user's
// undo: one Ctrl+Z takes back a whole listing.
class TStrings {
public:
    int Count() const;
    QString operator[](int index) const;
    void Clear();
    void Add(const QString& line);
    QString Text() const;

private:
    friend class TMemo;
    explicit TStrings(QPlainTextEdit& edit)
        : edit_(edit)
    {
    }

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

protected:
    const PropertyTable& StoredProperties() const override;
};

// A layout may name this kind in every program this header is part of.
inline const bool kTMemoKnown = ControlKinds::Register<TMemo>();
