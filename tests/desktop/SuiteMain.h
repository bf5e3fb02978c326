// SPDX-License-Identifier: MIT
#pragma once

#include "SuiteBus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// A suite's main: every test runs on one display server of this kind (an X server, a
// compositor) and with one accessibility bus, both made once for the whole run;
// `server` points at it meanwhile.
template <class Server>
int RunAllTests(int argc, char** argv, Server*& server)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Server running;
    server = &running;
    AccessibilityBus bus;
    SetA11y(&bus);
    const int result = RUN_ALL_TESTS();
    SetA11y(nullptr);
    server = nullptr;
    return result;
}
