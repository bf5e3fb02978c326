// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"

// A traffic light of one lamp: "Rot" and "Grün" switch it.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TShape* Shape1 {};
    TButton* Button_Rot {};
    TButton* Button_Gruen {};

    void Button_RotClick(TObject* Sender);
    void Button_GruenClick(TObject* Sender);
};
