#pragma once

#include "ui/Application.h"

#include <cstdio>

// The start-up every program shares: initialise, create the main window from its
// stored layout, show it and run until it is closed. A window that cannot be built
// ends the program with its one-line reason.
template <class MainForm>
int RunProgram(int /*argc*/, char** argv)
{
    try {
        TApplication application(argv[0]);
        application.Initialize();
        application.CreateForm<MainForm>();
        application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
