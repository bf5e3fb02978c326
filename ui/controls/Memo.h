// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

#include <QString>

#include <memory>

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
    explicit TStrings(TMemo& memo);

    // The memo's text and the lines read from it so far.
    struct Private;
    std::unique_ptr<Private> d;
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
