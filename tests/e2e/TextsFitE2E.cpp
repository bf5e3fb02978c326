// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "ProgramModels.h"
#include "Suite.h"

#include <string>

namespace {

// The least distance of a caption's letters from its control's sides: a button's letters
// keep clear of its frame.
int Margin(const QString& kind)
{
    return kind == "TButton" ? 3 : 2;
}

class TextsFit : public testing::TestWithParam<const char*> { };

// Every text ends at least 4 pixels inside the client area that a frame of up to 4
// pixels a side leaves, and every caption stands whole inside its control.
TEST_P(TextsFit, InTheWindowAndInTheirControls)
{
    const QString name = GetParam();
    const WindowModel& window = ModelOf(name);
    auto program = Start(GetParam());
    const QImage client = X().Grab(program->Client());
    EXPECT_LT(ink::RightEdge(client), ink::RightLimit(window.frame.width()));
    for (const ModelledControl& control : window.controls) {
        if (control.kind != "TButton" && control.kind != "TCheckBox")
            continue;
        const QRect letters = ink::Dark(client, control.bounds);
        const QRect room = control.bounds.adjusted(Margin(control.kind), 0, -Margin(control.kind), 0);
        const std::string caption = control.caption.toStdString();
        EXPECT_FALSE(letters.isEmpty()) << caption << " shows no caption";
        EXPECT_TRUE(room.contains(letters)) << caption << ": letters from x " << letters.left() << " to "
                                            << letters.right() << ", room from " << room.left() << " to " << room.right();
    }
    EXPECT_EQ(program->Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TextsFit, testing::Values("tipcard", "stickgame", "shapecycle", "clickswap"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}
