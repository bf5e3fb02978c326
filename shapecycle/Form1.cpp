// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

// Builds the window from its stored layout and moves Shape1 on by one kind at each click.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    const TShapeType kind = Shape1->Shape();
    // stCircle is the last kind, so it wraps to stRectangle instead of adding one.
    Shape1->SetShape(kind == stCircle ? stRectangle : TShapeType(kind + 1));
}
