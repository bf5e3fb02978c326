// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "ui/core/SysUtils.h"

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    FIELD(CheckBox1); FIELD(CheckBox2); FIELD(CheckBox3); FIELD(CheckBox4); FIELD(CheckBox5); FIELD(CheckBox6); FIELD(CheckBox7);
    FIELD(CheckBox8); FIELD(CheckBox9); FIELD(CheckBox10); FIELD(CheckBox11); FIELD(CheckBox12); FIELD(CheckBox13); FIELD(CheckBox14);
    FIELD(CheckBox15); FIELD(CheckBox16); FIELD(CheckBox17); FIELD(CheckBox18); FIELD(CheckBox19); FIELD(CheckBox20); FIELD(CheckBox21);
    FIELD(CheckBox22); FIELD(CheckBox23); FIELD(CheckBox24); FIELD(CheckBox25); FIELD(CheckBox26); FIELD(CheckBox27); FIELD(CheckBox28);
    FIELD(CheckBox29); FIELD(CheckBox30); FIELD(CheckBox31); FIELD(CheckBox32); FIELD(CheckBox33); FIELD(CheckBox34); FIELD(CheckBox35);
    FIELD(CheckBox36); FIELD(CheckBox37); FIELD(CheckBox38); FIELD(CheckBox39); FIELD(CheckBox40); FIELD(CheckBox41); FIELD(CheckBox42);
    FIELD(CheckBox43); FIELD(CheckBox44); FIELD(CheckBox45); FIELD(CheckBox46); FIELD(CheckBox47); FIELD(CheckBox48); FIELD(CheckBox49);
    FIELD(Button1); FIELD(Button2); FIELD(Memo1); FIELD(Memo2); FIELD(Label1);
    Publish("FormCreate", &TForm1::FormCreate);
    Publish("CheckBox1Click", &TForm1::CheckBox1Click);
    Publish("Button1Click", &TForm1::Button1Click);
    LoadLayout(":/tipcard/Form1.json");
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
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
    if (CountTicked() > 6)
        static_cast<TCheckBox*>(Sender)->SetChecked(false);
    Label1->SetCaption(IntToStr(CountTicked()));
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    Memo1->Lines.Clear();
    for (int n = 1; n <= kNumbers; ++n) {
        if (NumberBoxes[n]->Checked())
            Memo1->Lines.Add(IntToStr(n));
    }
}
