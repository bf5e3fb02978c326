// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"

// One figure that each press of "ändern" turns into the next of the six kinds.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TShape* Shape1 {};
    TButton* Button1 {};

    void Button1Click(TObject* Sender);
};
