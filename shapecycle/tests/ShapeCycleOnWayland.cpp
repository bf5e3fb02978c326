// SPDX-License-Identifier: MIT
#include "ShapeCycleScenario.h"
#include "WaylandSuite.h"

// shapecycle natively on Wayland, played along its main paths with the compositor's
// pointer and keyboard, as the X suite plays it on its X server.

namespace {

TEST(ShapeCycleOnWayland, TwelvePressesGoTwiceRound)
{
    SwayDesktop desktop;
    ExpectTwelvePressesToGoTwiceRound(desktop);
}

}
