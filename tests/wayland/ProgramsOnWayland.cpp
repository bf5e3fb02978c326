// SPDX-License-Identifier: MIT
#include "ProgramScenarios.h"
#include "WaylandSuite.h"

// Each program natively on Wayland, played along its main paths with the compositor's
// pointer and keyboard, as the X suite plays them on its X server.

namespace {

// The stored outer size holds: without server-side borders the window is all client area.
TEST(OnWayland, EachWindowHasItsStoredSize)
{
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const QSize size = StoredLayout::Of(name).Frame();
        auto program = StartNative(name);
        EXPECT_EQ(program->Frame().size(), size);
        EXPECT_EQ(program->Close(), 0) << program->Ending().toStdString();
    }
}

TEST(TipCardOnWayland, SixTicksARefusedSeventhTheListingAndTheMemos)
{
    SwayDesktop desktop;
    ExpectSixTicksARefusedSeventhTheListingAndTheMemos(desktop);
}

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

TEST(ShapeCycleOnWayland, TwelvePressesGoTwiceRound)
{
    SwayDesktop desktop;
    ExpectTwelvePressesToGoTwiceRound(desktop);
}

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
