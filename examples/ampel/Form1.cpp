// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

// Builds the window from its stored layout; both click handlers recolour the same Shape1, red or
// lime.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}

void TForm1::Button_RotClick(TObject* /*Sender*/)
{
    Shape1->Brush.SetColor(clRed);
}

void TForm1::Button_GruenClick(TObject* /*Sender*/)
{
    Shape1->Brush.SetColor(clLime);
}
