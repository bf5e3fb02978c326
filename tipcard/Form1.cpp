// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

#include "ui/core/SysUtils.h"

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    // Ties box n to index n by its name, so an index is also the number on the card.
    for (int n = 1; n <= kNumbers; ++n)
        NumberBoxes[n] = FindComponentOf<TCheckBox>("CheckBox" + IntToStr(n));
}

int TForm1::CountTicked() const
{
    int count = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        if (NumberBoxes[n]->Checked())
            ++count;
    }
    return count;
}

// Unticking the seventh box raises this handler again, nested: that run counts six
// and writes "6"; this one then writes "6" as well.
void TForm1::CheckBox1Click(TObject* Sender)
{
    // The new tick is already in the count, so 7 means this box is one too many. Sender has to be
    // a TCheckBox, as the cast does not check it.
    if (CountTicked() > 6)
        static_cast<TCheckBox*>(Sender)->SetChecked(false);
    // Counted afresh, because the untick above may have made the first count of 7 stale.
    Label1->SetCaption(IntToStr(CountTicked()));
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    // Without this a second press would append the tip to the old one.
    Memo1->Lines.Clear();
    // Going up by number sorts the tip: ticks on 49, 3 and 17 are listed as 3, 17, 49.
    for (int n = 1; n <= kNumbers; ++n) {
        if (NumberBoxes[n]->Checked())
            Memo1->Lines.Add(IntToStr(n));
    }
}
