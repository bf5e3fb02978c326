// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"

#include <array>

// The lottery tip card: 49 number boxes of which at most six stay ticked, a count
// of the ticks, and the tip listed smallest first. All state lives in the controls.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TCheckBox *CheckBox1 {}, *CheckBox2 {}, *CheckBox3 {}, *CheckBox4 {}, *CheckBox5 {}, *CheckBox6 {}, *CheckBox7 {};
    TCheckBox *CheckBox8 {}, *CheckBox9 {}, *CheckBox10 {}, *CheckBox11 {}, *CheckBox12 {}, *CheckBox13 {}, *CheckBox14 {};
    TCheckBox *CheckBox15 {}, *CheckBox16 {}, *CheckBox17 {}, *CheckBox18 {}, *CheckBox19 {}, *CheckBox20 {}, *CheckBox21 {};
    TCheckBox *CheckBox22 {}, *CheckBox23 {}, *CheckBox24 {}, *CheckBox25 {}, *CheckBox26 {}, *CheckBox27 {}, *CheckBox28 {};
    TCheckBox *CheckBox29 {}, *CheckBox30 {}, *CheckBox31 {}, *CheckBox32 {}, *CheckBox33 {}, *CheckBox34 {}, *CheckBox35 {};
    TCheckBox *CheckBox36 {}, *CheckBox37 {}, *CheckBox38 {}, *CheckBox39 {}, *CheckBox40 {}, *CheckBox41 {}, *CheckBox42 {};
    TCheckBox *CheckBox43 {}, *CheckBox44 {}, *CheckBox45 {}, *CheckBox46 {}, *CheckBox47 {}, *CheckBox48 {}, *CheckBox49 {};
    TButton* Button1 {};
    TButton* Button2 {};
    TMemo* Memo1 {};
    TMemo* Memo2 {};
    TLabel* Label1 {};

    void FormCreate(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Button1Click(TObject* Sender);

private:
    static constexpr int kNumbers = 49;

    int CountTicked() const;

    // Indexed 1..49; slot 0 is unused.
    std::array<TCheckBox*, kNumbers + 1> NumberBoxes {};
};
