// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <array>

// The stick game: a heap of up to fourteen sticks, numbered from the top. The player
// marks one or two and takes them; the computer takes from the top; whoever takes
// the last stick loses. All state lives in the controls.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TShape* Shape1 {};
    TShape* Shape2 {};
    TShape* Shape3 {};
    TShape* Shape4 {};
    TShape* Shape5 {};
    TShape* Shape6 {};
    TShape* Shape7 {};
    TShape* Shape8 {};
    TShape* Shape9 {};
    TShape* Shape10 {};
    TShape* Shape11 {};
    TShape* Shape12 {};
    TShape* Shape13 {};
    TShape* Shape14 {};
    TButton* Button_Nehmen {};
    TButton* Button_Neu {};
    TLabel* Label_Anzahl {};
    TLabel* Label_Status {};
    TButton* Button_Rechnerzug {};

    void FormCreate(TObject* Sender);
    void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button_NehmenClick(TObject* Sender);
    void Button_RechnerzugClick(TObject* Sender);
    void Button_NeuClick(TObject* Sender);

private:
    static constexpr int kSlots = 14;

    // Present sticks of exactly this colour.
    int CountSticks(TColor color) const;

    // Indexed 1..14; slot 0 is unused.
    std::array<TShape*, kSlots + 1> Sticks {};
};
