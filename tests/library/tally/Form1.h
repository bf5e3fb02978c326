// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"

// A list and the count of its lines, blank ones counted only while the box is ticked;
// counted again with every tick.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TMemo* Memo_List {};
    TCheckBox* CheckBox_Blank {};
    TLabel* Label_Count {};

    void FormCreate(TObject* Sender);
    void CountClick(TObject* Sender);
};
