// SPDX-License-Identifier: MIT
#include "StickGameWidgets.h"

namespace stickgame {

// Turns the form's fourteen sticks, two labels and two buttons into one Shown that tests can
// compare and print. It only reads the form, and leaves the field for a deal to the caller.
Shown ShownBy(const TForm1& form)
{
    Shown shown;
    for (int i = 1; i <= 14; ++i) {
        const TShape& stick = *form.FindComponentOf<TShape>(QString("Shape%1").arg(i));
        const TColor colour = stick.Brush.Color();
        // The fill is judged before visibility: a colour other than white and red gives '?' even
        // for a hidden stick, while a hidden red one gives '-'.
        shown.sticks += colour != clWhite && colour != clRed ? '?'
            : !stick.Visible()                               ? '-'
            : colour == clRed                                ? 'x'
                                                             : 'o';
    }
    shown.count = form.Label_Anzahl->Caption();
    shown.status = form.Label_Status->Caption();
    shown.take = form.Button_Nehmen->Enabled();
    shown.computer = form.Button_Rechnerzug->Enabled();
    return shown;
}

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.sticks.toStdString() << " count=" << shown.count.toStdString() << " status=\""
         << shown.status.toStdString() << "\" take=" << shown.take << " computer=" << shown.computer;
}

}
