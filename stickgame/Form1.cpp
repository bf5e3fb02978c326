// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

#include "ui/core/SysUtils.h"

// Plays the stick game from mouse and button events, keeping the heap in each shape's visibility
// and fill. FormCreate fills Sticks, which the handlers and CountSticks go through, so it has to
// run before them. Whether Button_Nehmen is enabled decides if sticks can be marked; taking and
// the computer's move then enable each other's button until no white stick is left.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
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
        // A taken stick keeps its fill, so only the visibility check drops it from the count.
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
    // Leaves one more than a multiple of three where it can: 12 gives 2 and leaves 10, 11 gives 1
    // and leaves 10. From 13 it cannot, and takes 1.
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
    // Random(5) yields 0 to 4, so the heap has 10 to 14 sticks.
    const int heap = Random(5) + 10;
    for (int i = 1; i <= kSlots; ++i) {
        Sticks[i]->Brush.SetColor(clWhite);
        Sticks[i]->SetVisible(i <= heap);
    }
    Label_Anzahl->SetCaption(IntToStr(CountSticks(clWhite)));
    Label_Status->SetCaption("Sie ziehen");
    Button_Nehmen->SetEnabled(true);
}
