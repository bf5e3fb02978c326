// SPDX-License-Identifier: MIT
#include "ClickSwapModel.h"
#include "Colours.h"
#include "SoakDriver.h"

#include "clickswap/Form1.h"
#include "ui/app/Application.h"
#include "ui/core/ColorOnScreen.h"

// Runs the real form inside this process and hands RunSoak a check that reads the form into a
// clickswap::Shown. The check returns BrokenRule's line, or a line of its own where the figure
// cannot be read at all.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();

        return RunSoak("clickswap", *form, actions, seed, [&](const SoakDriver& driver, const QString& action) -> QString {
            // The window owns its two buttons and the figures "Erzeuge" made.
            clickswap::Shown shown;
            // 0 before "&Erzeuge" and 1 after it; with any other count the colour and the pair
            // stay empty and BrokenRule judges the count alone.
            shown.figures = form->ComponentCount() - 2;
            shown.create = form->Button1->Enabled();
            if (shown.figures == 1) {
                if (!CreatedShape)
                    return "a figure that CreatedShape does not name";
                shown.colour = ColourWord(ToQColor(CreatedShape->Brush.Color(), QPalette()));
                if (CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed))
                    shown.pair = "blau/rot";
                else if (CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownLimeNavy))
                    shown.pair = "hellgrün/marineblau";
                else
                    return "the figure has neither handler";
                // Both must hold: the driver's pressed control is the figure, and the action's own
                // text says it was a press.
                shown.pressed = driver.Pressed() == CreatedShape && action.startsWith("press");
            }
            return clickswap::BrokenRule(shown);
        });
    });
}
