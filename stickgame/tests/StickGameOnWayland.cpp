// SPDX-License-Identifier: MIT
#include "StickGameScenario.h"
#include "WaylandSuite.h"

// stickgame natively on Wayland, played along its main paths with the compositor's
// pointer and keyboard, as the X suite plays it on its X server.

namespace {

TEST(StickGameOnWayland, MousePlayReachesTheGame)
{
    SwayDesktop desktop;
    ExpectMousePlayToReachTheGame(desktop);
}

TEST(StickGameOnWayland, AGameToAWinWithTheKeyboardToo)
{
    SwayDesktop desktop;
    ExpectAGameToAWinWithTheKeyboardToo(desktop);
}

TEST(StickGameOnWayland, AGameToALossByTheKeyboardAlone)
{
    SwayDesktop desktop;
    ExpectAGameToALossByTheKeyboardAlone(desktop);
}

TEST(StickGameOnWayland, AGameToAWinByTheKeyboardAlone)
{
    SwayDesktop desktop;
    ExpectAGameToAWinByTheKeyboardAlone(desktop);
}

TEST(StickGameOnWayland, ADoubleClickMarksAndUnmarks)
{
    SwayDesktop desktop;
    ExpectADoubleClickToMarkAndUnmark(desktop);
}

}
