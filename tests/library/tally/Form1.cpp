// SPDX-License-Identifier: MIT
#include "Form1.h"
#include "Form1Layout.h"

#include "ui/core/SysUtils.h"

// Loads the window's layout once, then counts the memo afresh on each handler call, so no running
// total has to be kept in step with edits.
TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}

void TForm1::FormCreate(TObject* Sender)
{
    CountClick(Sender);
}

void TForm1::CountClick(TObject* /*Sender*/)
{
    int count = 0;
    for (int i = 0; i < Memo_List->Lines.Count(); ++i) {
        if (CheckBox_Blank->Checked() || !Memo_List->Lines[i].isEmpty())
            ++count;
    }
    // Only exactly 1 takes the singular, so an empty memo reads "0 lines".
    Label_Count->SetCaption(IntToStr(count) + (count == 1 ? " line" : " lines"));
}
