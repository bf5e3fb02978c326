// SPDX-License-Identifier: MIT
#include "SoakDriver.h"
#include "TipCardModel.h"

#include "tipcard/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/SysUtils.h"

int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();

        return RunSoak("tipcard", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            tipcard::Shown shown;
            for (int n = 1; n <= 49; ++n) {
                if (form->FindComponentOf<TCheckBox>("CheckBox" + IntToStr(n))->Checked())
                    shown.ticked.push_back(n);
            }
            shown.count = form->Label1->Caption();
            return tipcard::BrokenRule(shown);
        });
    });
}
