// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "Suite.h"

#include <array>
#include <string>

namespace {

struct Caption {
    std::string control;
    QRect bounds;
    // The least distance of the letters from the control's sides: a button's
    // letters keep clear of its frame.
    int margin;
};

struct Window {
    const char* program;
    int outerWidth;
    std::vector<Caption> captions;
};

void PrintTo(const Window& w, std::ostream* out)
{
    *out << w.program;
}

std::vector<Caption> TipCardCaptions()
{
    constexpr int kTops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215, 228, 241, 254 };
    constexpr int kHeights[] = { 14, 14, 14, 14, 14, 14, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 13, 13 };
    std::vector<Caption> captions { { "Tip abgeben", { 143, 13, 85, 20 }, 3 }, { "Ziehung", { 143, 156, 85, 20 }, 3 } };
    for (int n = 1; n <= 49; ++n) {
        const int column = (n - 1) / 20;
        const int row = (n - 1) % 20;
        captions.push_back({ "box " + std::to_string(n),
            { std::array { 13, 59, 104 }[column], kTops[row], std::array { 40, 39, 40 }[column], kHeights[row] }, 2 });
    }
    return captions;
}

class TextsFit : public testing::TestWithParam<Window> { };

// Every text ends at least 4 pixels inside the client area that a frame of up to 4
// pixels a side leaves, and every caption stands whole inside its control.
TEST_P(TextsFit, InTheWindowAndInTheirControls)
{
    const Window& w = GetParam();
    auto program = Start(w.program);
    const QImage client = X().Grab(program->Client());
    EXPECT_LT(ink::RightEdge(client), ink::RightLimit(w.outerWidth));
    for (const Caption& caption : w.captions) {
        const QRect letters = ink::Dark(client, caption.bounds);
        const QRect room = caption.bounds.adjusted(caption.margin, 0, -caption.margin, 0);
        EXPECT_FALSE(letters.isEmpty()) << caption.control << " shows no caption";
        EXPECT_TRUE(room.contains(letters)) << caption.control << ": letters from x " << letters.left() << " to "
                                            << letters.right() << ", room from " << room.left() << " to " << room.right();
    }
    EXPECT_EQ(program->Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, TextsFit,
    testing::Values(Window { "tipcard", 312, TipCardCaptions() },
        Window { "stickgame", 192,
            { { "Nehmen", { 46, 390, 60, 20 }, 3 }, { "Rechner", { 46, 416, 60, 20 }, 3 }, { "Neu", { 46, 449, 60, 20 }, 3 } } },
        Window { "shapecycle", 160, { { "ändern", { 22, 72, 61, 20 }, 3 } } },
        Window { "clickswap", 275, { { "&Erzeuge", { 130, 20, 61, 20 }, 3 }, { "&Ändern", { 130, 59, 61, 20 }, 3 } } }),
    [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.program); });

}
