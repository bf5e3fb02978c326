// SPDX-License-Identifier: MIT
#pragma once

#include "Colours.h"
#include "Eventually.h"
#include "Program.h"
#include "QtPrinters.h"
#include "SuiteBus.h"
#include "XServer.h"

#include <gtest/gtest.h>

#include <memory>

// What every end-to-end test shares: one X server and one accessibility bus for the run.
XServer& X();
QProcessEnvironment ProgramEnvironment();

// The program's window as a screen reader sees it.
inline Accessible AccessibleWindow(const Program& program)
{
    return AccessibleWindow(program.Pid());
}

// Starts one of the built programs by name, with these settings added to its environment.
std::unique_ptr<Program> Start(const char* name, const std::vector<std::pair<QString, QString>>& settings = {});

// The suite's X server, as the scenarios shared with the Wayland suite drive it.
class XDesktop : public Desktop {
public:
    std::unique_ptr<ProgramWindow> Start(const char* name) override { return ::Start(name); }
};
