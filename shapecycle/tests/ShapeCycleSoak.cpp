// SPDX-License-Identifier: MIT
#include "ClickCounter.h"
#include "Colours.h"
#include "ShapeCycleModel.h"
#include "SoakDriver.h"

#include "shapecycle/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/ColorOnScreen.h"
#include "ui/core/WidgetOf.h"

// Runs the real form in this process and, through RunSoak's check, compares its figure with the
// model's rules.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        // Attached before the first action, while the figure is still kind 0: a press missed by
        // the counter would put kind and count out of step.
        ClickCounter presses(form->Button1->OnClick);

        return RunSoak("shapecycle", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            const shapecycle::Shown shown { ColourWord(ToQColor(form->Shape1->Brush.Color(), QPalette())),
                int(form->Shape1->Shape()), presses.Runs(), WidgetOf(*form->Shape1)->geometry() };
            return shapecycle::BrokenRule(shown);
        });
    });
}
