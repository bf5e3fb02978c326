// SPDX-License-Identifier: MIT
#include "ClickCounter.h"
#include "SoakDriver.h"
#include "StickGameModel.h"

#include "stickgame/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/SysUtils.h"

int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        std::vector<TShape*> sticks;
        for (int i = 1; i <= 14; ++i)
            sticks.push_back(form->FindComponentOf<TShape>("Shape" + IntToStr(i)));
        ClickCounter neu(form->Button_Neu->OnClick);
        int newGames = 0;

        return RunSoak("stickgame", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            stickgame::Shown shown;
            for (TShape* stick : sticks) {
                const TColor colour = stick->Brush.Color();
                shown.sticks += colour != clWhite && colour != clRed ? '?'
                    : !stick->Visible()                              ? '-'
                    : colour == clRed                                ? 'x'
                                                                     : 'o';
            }
            shown.count = form->Label_Anzahl->Caption();
            shown.status = form->Label_Status->Caption();
            shown.take = form->Button_Nehmen->Enabled();
            shown.computer = form->Button_Rechnerzug->Enabled();
            shown.dealt = neu.Runs() != newGames;
            newGames = neu.Runs();
            return stickgame::BrokenRule(shown);
        });
    });
}
