// SPDX-License-Identifier: MIT
#include "ProgramScenarios.h"
#include "Suite.h"

namespace {

TEST(ShapeCycleE2E, TwelvePressesGoTwiceRound)
{
    // The scenario is shared; this test runs it on X.
    XDesktop desktop;
    ExpectTwelvePressesToGoTwiceRound(desktop);
}

}
