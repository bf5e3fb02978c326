// SPDX-License-Identifier: MIT
#include "Form1.h"

// Sets up one shape and the button that steps it through its kinds.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    FIELD(Shape1);
    FIELD(Button1);
    Publish("Button1Click", &TForm1::Button1Click);
    LoadLayout(":/shapecycle/Form1.json");
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    const TShapeType kind = Shape1->Shape();
    // Adding one relies on the enum's order; stCircle comes last, so it restarts at stRectangle.
    Shape1->SetShape(kind == stCircle ? stRectangle : TShapeType(kind + 1));
}
