// SPDX-License-Identifier: MIT
#include "SoakDriver.h"

#include "clickswap/Form1.h"
#include "ui/Application.h"

// Plays random actions on the window and checks after each that at most one figure exists, that
// CreatedShape names it, and that its colour and mouse handler are among the known ones.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();

        return RunSoak("clickswap", *form, actions, seed, [&](const SoakDriver& driver, const QString& action) -> QString {
            // Two components belong to the window itself, so a third is the one figure allowed; a
            // count of 5 is reported as "3 figures".
            if (form->ComponentCount() > 3)
                return QString("%1 figures").arg(form->ComponentCount() - 2);
            if (!CreatedShape)
                return form->ComponentCount() == 2 ? QString() : "a figure that CreatedShape does not name";
            const TColor colour = CreatedShape->Brush.Color();
            if (colour != clWhite && colour != clBlue && colour != clRed && colour != clLime && colour != clNavy)
                return QString("the figure is %1").arg(colour, 6, 16);
            const bool blueRed = CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownBlueRed);
            if (!blueRed && !CreatedShape->OnMouseDown.Names(&TForm1::ShapeMouseDownLimeNavy))
                return "the figure has neither handler";
            // The colour has to match the handler's pair only when this very figure was the target
            // of a single press. The text of a double click starts differently and is exempt.
            // White, accepted above, fails here.
            if (driver.Pressed() == CreatedShape && action.startsWith("press")) {
                const bool inPair = blueRed ? (colour == clBlue || colour == clRed) : (colour == clLime || colour == clNavy);
                if (!inPair)
                    return QString("pressed, the figure is %1 with the %2 handler").arg(colour, 6, 16).arg(blueRed ? "blue/red" : "lime/navy");
            }
            return {};
        });
    });
}
