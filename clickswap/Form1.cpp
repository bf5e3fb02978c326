// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

// Makes one figure at run time and decides what a press on it does by exchanging its mouse
// handler. Button1Click sets CreatedShape and Button2Click uses it. Both mouse handlers leave the
// colouring to ToggleBrushColor, so an exchange shows only at the next press.
TShape* CreatedShape = nullptr;

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    CreatedShape = new TShape(this);
    CreatedShape->SetParent(this);
    CreatedShape->OnMouseDown = TMouseEvent(this, &TForm1::ShapeMouseDownBlueRed);
    Button1->SetEnabled(false);
}

void TForm1::Button2Click(TObject* /*Sender*/)
{
    // Button1 stays enabled until the figure exists, so this return keeps a null CreatedShape from
    // being used below.
    if (Button1->Enabled())
        return;
    if (CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed))
        CreatedShape->OnMouseDown = TMouseEvent(this, &TForm1::ShapeMouseDownLimeNavy);
    else
        CreatedShape->OnMouseDown = TMouseEvent(this, &TForm1::ShapeMouseDownBlueRed);
}

void TForm1::ShapeMouseDownBlueRed(TObject* Sender, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/)
{
    ToggleBrushColor(static_cast<TShape*>(Sender), clBlue, clRed);
}

void TForm1::ShapeMouseDownLimeNavy(TObject* Sender, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/)
{
    ToggleBrushColor(static_cast<TShape*>(Sender), clLime, clNavy);
}

void ToggleBrushColor(TShape* Shape, TColor First, TColor Second)
{
    // A fill outside the pair counts as not First: blue under the lime and navy handler turns
    // lime.
    Shape->Brush.SetColor(Shape->Brush.Color() == First ? Second : First);
}
