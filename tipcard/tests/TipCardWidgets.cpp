// SPDX-License-Identifier: MIT
#include "TipCardWidgets.h"

namespace tipcard {

// Looks the boxes up by name from 1 to 49, so `ticked` comes out ascending without a sort.
Shown ShownBy(const TForm1& form)
{
    Shown shown;
    for (int n = 1; n <= 49; ++n) {
        if (form.FindComponentOf<TCheckBox>(QString("CheckBox%1").arg(n))->Checked())
            shown.ticked.push_back(n);
    }
    shown.count = form.Label1->Caption();
    return shown;
}

}
