#pragma once

#include "ui/Application.h"

#include <cstdio>

// The start-up every program shares: initialise, create the main window from its
// stored layout, show it and run until it is closed. Without a display, or with a
// window that cannot be built, the program ends with its one-line reason. The
// desktop entry, where the program has one, gives the windows their icon.
template <class MainForm>
int RunProgram(int /*argc*/, char** argv, const char* desktopEntry = nullptr)
{
    try {
        TApplication application(argv[0]);
        application.Initialize();
        if (desktopEntry)
            application.SetDesktopEntry(desktopEntry);
        application.CreateForm<MainForm>();
        application.Run();
    } catch (const ENoDisplay& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
