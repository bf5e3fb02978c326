// SPDX-License-Identifier: MIT
#include "ShapeCycleScenario.h"
#include "Suite.h"

namespace {

// Plays the shared scenario on an XDesktop that lives for this test alone.
TEST(ShapeCycleE2E, TwelvePressesGoTwiceRound)
{
    XDesktop desktop;
    ExpectTwelvePressesToGoTwiceRound(desktop);
}

}
