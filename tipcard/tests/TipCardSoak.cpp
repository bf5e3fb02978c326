// SPDX-License-Identifier: MIT
#include "SoakDriver.h"
#include "TipCardWidgets.h"

#include "tipcard/Form1.h"
#include "ui/app/Application.h"

// Runs the tip card's form under the soak driver for the given number of actions and seed; the
// check handed over reads the widgets with ShownBy() and returns the first broken rule, or an
// empty string.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();

        return RunSoak("tipcard", *form, actions, seed, [&](const SoakDriver&, const QString&) {
            return tipcard::BrokenRule(tipcard::ShownBy(*form));
        });
    });
}
