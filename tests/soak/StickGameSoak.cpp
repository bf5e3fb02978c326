// SPDX-License-Identifier: MIT
#include "SoakDriver.h"

#include "stickgame/Form1.h"
#include "ui/Application.h"
#include "ui/SysUtils.h"

// Watches a stick game under random input. After each action the invariant rebuilds the state of
// the heap from the fourteen figures alone and holds the count label, the status text and the two
// buttons against it; after a click on the new-game button it also checks the heap that was dealt.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        std::vector<TShape*> sticks;
        for (int i = 1; i <= 14; ++i)
            sticks.push_back(form->FindComponentOf<TShape>("Shape" + IntToStr(i)));
        // Counts runs of the handler itself, so the invariant learns of a new game whether a press
        // or a key started it.
        ClickCounter neu(form->Button_Neu->OnClick);
        int newGames = 0;

        return RunSoak("stickgame", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            int marked = 0, unmarked = 0;
            QString heap;
            for (TShape* stick : sticks) {
                const TColor colour = stick->Brush.Color();
                if (colour != clWhite && colour != clRed)
                    return "a stick is neither white nor red";
                marked += stick->Visible() && colour == clRed;
                unmarked += stick->Visible() && colour == clWhite;
                // One character for each stick in order, so a heap of 11 reads "ooooooooooo---".
                heap += stick->Visible() ? 'o' : '-';
            }
            if (marked > 2)
                return QString("%1 sticks marked").arg(marked);
            // Marked sticks are already left out of the count: with 12 visible and 2 of them red
            // the label must say 10.
            if (form->Label_Anzahl->Caption() != IntToStr(unmarked))
                return "count text " + form->Label_Anzahl->Caption() + " for " + IntToStr(unmarked) + " unmarked sticks";
            const bool take = form->Button_Nehmen->Enabled(), computer = form->Button_Rechnerzug->Enabled();
            const QString status = form->Label_Status->Caption();
            // The take button decides first, then the computer's. With both disabled the game must
            // be over, which needs one of the two closing texts and no unmarked stick left.
            const bool fits = take ? status == "Sie ziehen"
                : computer         ? status == "Rechner zieht"
                                   : (status == "Sie haben verloren !" || status == "Sie haben gewonnen !") && unmarked == 0;
            if (!fits)
                return QString("status \"%1\" with take %2 and computer %3").arg(status).arg(take).arg(computer);
            // True only after an action that ran the handler, since later moves may leave any
            // smaller heap.
            if (neu.Runs() != newGames) {
                newGames = neu.Runs();
                const int size = int(heap.count('o'));
                // A fresh heap has 10 to 14 sticks, fills the row from the first figure without
                // gaps and has none marked.
                if (size < 10 || size > 14 || heap != QString(size, 'o') + QString(14 - size, '-') || marked != 0)
                    return "a new game dealt " + heap;
            }
            return {};
        });
    });
}
