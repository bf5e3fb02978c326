// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "common/Startup.h"

// Hands the form class to the shared start-up, whose result becomes the exit status.
int main(int argc, char** argv)
{
    return RunProgram<TForm1>(argc, argv, DESKTOP_ENTRY);
}
