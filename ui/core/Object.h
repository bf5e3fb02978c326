// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The root of every class of the library: what a Sender is.
class TObject {
public:
    virtual ~TObject() = default;

    // The class's own name, e.g. "TShape" or "TForm1", for messages.
    QString ClassName() const;
};
