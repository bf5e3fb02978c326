// SPDX-License-Identifier: MIT
#include "ui/app/Application.h"

#include <gtest/gtest.h>

// Every GUI test runs headless on Qt's offscreen platform, set up as the programs are,
// on a screen as large as the end-to-end suite's, where every stored window fits.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_CONFIG);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argv[0]);
    application.Initialize();
    return RUN_ALL_TESTS();
}
