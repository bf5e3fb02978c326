// SPDX-License-Identifier: MIT
#include "SoakDriver.h"

#include "shapecycle/Form1.h"
#include "ui/Application.h"
#include "ui/WidgetOf.h"

// Checks after each random action that the figure's kind follows from the number of button clicks
// alone and that the figure has stayed in its place.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        // Puts itself in place of the button's handler, so it is set up before the first action
        // and has to outlive the soak.
        ClickCounter presses(form->Button1->OnClick);

        return RunSoak("shapecycle", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            const int kind = form->Shape1->Shape();
            if (kind < stRectangle || kind > stCircle)
                return QString("kind %1").arg(kind);
            // The kind starts at 0 and wraps after six: 8 runs of the handler must leave kind 2.
            if (kind != presses.Runs() % 6)
                return QString("kind %1 after %2 presses").arg(kind).arg(presses.Runs());
            if (WidgetOf(*form->Shape1)->geometry() != QRect(33, 7, 39, 46))
                return "the figure moved";
            return {};
        });
    });
}
