// SPDX-License-Identifier: MIT
#include "TipCardScenario.h"
#include "WaylandSuite.h"

// tipcard natively on Wayland, played along its main paths with the compositor's pointer
// and keyboard, as the X suite plays it on its X server.

namespace {

TEST(TipCardOnWayland, SixTicksARefusedSeventhTheListingAndTheMemos)
{
    SwayDesktop desktop;
    ExpectSixTicksARefusedSeventhTheListingAndTheMemos(desktop);
}

}
