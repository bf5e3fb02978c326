// SPDX-License-Identifier: MIT
#pragma once

#include "ui/app/Application.h"

// The start-up every program shares: initialise, create the main window from its
// stored layout, show it and run until it is closed. Without a display, or with a
// window that cannot be built, the program ends with its one-line reason. The
// desktop entry, where the program has one, gives the windows their icon.
template <class MainForm>
int RunProgram(int /*argc*/, char** argv, const char* desktopEntry = nullptr)
{
    TApplication application(argv[0]);
    try {
        application.Initialize();
        if (desktopEntry)
            application.SetDesktopEntry(desktopEntry);
        application.CreateForm<MainForm>();
        application.Run();
    } catch (const std::exception& error) {
        application.Stop(1, QString::fromLocal8Bit(error.what()));
    }
    return application.Finish(0);
}
