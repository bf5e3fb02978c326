#pragma once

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

// Colours as the screen shows them.
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kLime(0, 255, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlack(0, 0, 0);
