// SPDX-License-Identifier: MIT
#pragma once

#include "SuiteBus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// A suite's main: every test runs on one desktop of this kind (an X server, a
// compositor) and with one accessibility bus, both made once for the whole run;
// `desktop` points at the desktop meanwhile.
template <class Desktop>
int RunAllTests(int argc, char** argv, Desktop*& desktop)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Desktop running;
    desktop = &running;
    AccessibilityBus bus;
    SetA11y(&bus);
    const int result = RUN_ALL_TESTS();
    SetA11y(nullptr);
    desktop = nullptr;
    return result;
}
