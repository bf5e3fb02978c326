// SPDX-License-Identifier: MIT
#include "ClickSwapScenario.h"
#include "WaylandSuite.h"

// clickswap natively on Wayland, played along its main paths with the compositor's
// pointer and keyboard, as the X suite plays it on its X server.

namespace {

TEST(ClickSwapOnWayland, CreateColourSwapAndSwapBack)
{
    SwayDesktop desktop;
    ExpectCreateColourSwapAndSwapBack(desktop);
}

TEST(ClickSwapOnWayland, TheFigureMadeAndPressedByTheKeyboardAlone)
{
    SwayDesktop desktop;
    ExpectTheFigureMadeAndPressedByTheKeyboardAlone(desktop);
}

TEST(ClickSwapOnWayland, AltEAndCapitalECreateToo)
{
    SwayDesktop desktop;
    ExpectAltEAndCapitalEToCreateToo(desktop);
}

}
