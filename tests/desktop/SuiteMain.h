// SPDX-License-Identifier: MIT
#pragma once

#include "RunWide.h"
#include "SuiteBus.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// A suite's main: every test runs on one display server of this kind (an X server, a
// compositor) and with one accessibility bus, both made once for the whole run.
template <class Server>
int RunAllTests(int argc, char** argv, RunWide<Server>& server)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    server.Make();
    MakeA11y();
    const int result = RUN_ALL_TESTS();
    DropA11y();
    server.Drop();
    return result;
}
