// SPDX-License-Identifier: MIT
#include "ClickCounter.h"
#include "SoakDriver.h"
#include "StickGameWidgets.h"

#include "stickgame/Form1.h"
#include "ui/app/Application.h"

// Drives a live game form through RunSoak; whenever RunSoak calls back, the widgets are read into
// a Shown and BrokenRule's finding on it is returned.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        ClickCounter neu(form->Button_Neu->OnClick);
        int newGames = 0;

        return RunSoak("stickgame", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            stickgame::Shown shown = stickgame::ShownBy(*form);
            // The widgets cannot tell of a deal, so a run count of "Neu" that differs from the
            // last reading stands for one.
            shown.dealt = neu.Runs() != newGames;
            newGames = neu.Runs();
            return stickgame::BrokenRule(shown);
        });
    });
}
