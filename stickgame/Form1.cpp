// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "ui/core/SysUtils.h"

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    FIELD(Shape1); FIELD(Shape2); FIELD(Shape3); FIELD(Shape4); FIELD(Shape5);
    FIELD(Shape6); FIELD(Shape7); FIELD(Shape8); FIELD(Shape9); FIELD(Shape10);
    FIELD(Shape11); FIELD(Shape12); FIELD(Shape13); FIELD(Shape14);
    FIELD(Button_Nehmen); FIELD(Button_Neu); FIELD(Label_Anzahl); FIELD(Label_Status);
    FIELD(Button_Rechnerzug);
    Publish("FormCreate", &TForm1::FormCreate);
    Publish("Shape1MouseDown", &TForm1::Shape1MouseDown);
    Publish("Button_NehmenClick", &TForm1::Button_NehmenClick);
    Publish("Button_RechnerzugClick", &TForm1::Button_RechnerzugClick);
    Publish("Button_NeuClick", &TForm1::Button_NeuClick);
    LoadLayout(":/stickgame/Form1.json");
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    for (int i = 1; i <= kSlots; ++i) {
        Sticks[i] = FindComponentOf<TShape>("Shape" + IntToStr(i));
        Sticks[i]->SetFillMeaning(clRed, "markiert");
    }
    Randomize();
}

int TForm1::CountSticks(TColor color) const
{
    int count = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (Sticks[i]->Visible() && Sticks[i]->Brush.Color() == color)
            ++count;
    }
    return count;
}

void TForm1::Shape1MouseDown(TObject* Sender, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/)
{
    if (!Button_Nehmen->Enabled())
        return;
    auto* stick = static_cast<TShape*>(Sender);
    if (stick->Brush.Color() == clRed)
        stick->Brush.SetColor(clWhite);
    else if (CountSticks(clRed) < 2)
        stick->Brush.SetColor(clRed);
    Label_Anzahl->SetCaption(IntToStr(CountSticks(clWhite)));
}

void TForm1::Button_NehmenClick(TObject* /*Sender*/)
{
    if (CountSticks(clRed) <= 0)
        return;
    Button_Nehmen->SetEnabled(false);
    for (int i = 1; i <= kSlots; ++i) {
        if (Sticks[i]->Brush.Color() == clRed)
            Sticks[i]->SetVisible(false);
    }
    Label_Anzahl->SetCaption(IntToStr(CountSticks(clWhite)));
    if (CountSticks(clWhite) > 0) {
        Button_Rechnerzug->SetEnabled(true);
        Label_Status->SetCaption("Rechner zieht");
    } else
        Label_Status->SetCaption("Sie haben verloren !");
}

void TForm1::Button_RechnerzugClick(TObject* /*Sender*/)
{
    Button_Rechnerzug->SetEnabled(false);
    int take = CountSticks(clWhite) % 3 == 0 ? 2 : 1;
    for (int i = 1; i <= kSlots && take > 0; ++i) {
        if (Sticks[i]->Visible()) {
            Sticks[i]->SetVisible(false);
            --take;
        }
    }
    Label_Anzahl->SetCaption(IntToStr(CountSticks(clWhite)));
    if (CountSticks(clWhite) > 0) {
        Button_Nehmen->SetEnabled(true);
        Label_Status->SetCaption("Sie ziehen");
    } else
        Label_Status->SetCaption("Sie haben gewonnen !");
}

void TForm1::Button_NeuClick(TObject* /*Sender*/)
{
    const int heap = Random(5) + 10;
    for (int i = 1; i <= kSlots; ++i) {
        Sticks[i]->Brush.SetColor(clWhite);
        Sticks[i]->SetVisible(i <= heap);
    }
    Label_Anzahl->SetCaption(IntToStr(CountSticks(clWhite)));
    Label_Status->SetCaption("Sie ziehen");
    Button_Nehmen->SetEnabled(true);
}
