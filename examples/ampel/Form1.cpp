// SPDX-License-Identifier: MIT
#include "Form1.h"

// Names the fields and the two click handlers before the layout is loaded; each click then only
// sets the brush colour of the one shape.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    FIELD(Shape1);
    FIELD(Button_Rot);
    FIELD(Button_Gruen);
    Publish("Button_RotClick", &TForm1::Button_RotClick);
    Publish("Button_GruenClick", &TForm1::Button_GruenClick);
    LoadLayout(":/ampel/Form1.json");
}

void TForm1::Button_RotClick(TObject* /*Sender*/)
{
    Shape1->Brush.SetColor(clRed);
}

void TForm1::Button_GruenClick(TObject* /*Sender*/)
{
    Shape1->Brush.SetColor(clLime);
}
