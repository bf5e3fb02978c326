// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"

// "&Erzeuge" makes a figure at run time whose mouse handler switches its fill
// between blue and red; "&Ändern" exchanges that handler for lime and navy, and back.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TButton* Button1 {};
    TButton* Button2 {};

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void ShapeMouseDownBlueRed(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ShapeMouseDownLimeNavy(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

// The figure made by "&Erzeuge"; empty until then. The window owns it.
extern TShape* CreatedShape;

// Sets the figure's fill to Second if it is First, and to First otherwise.
void ToggleBrushColor(TShape* Shape, TColor First, TColor Second);
