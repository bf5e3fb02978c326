// SPDX-License-Identifier: MIT
#include "TipCardScenario.h"
#include "Suite.h"
#include "TipCardReadings.h"

namespace {

using namespace tipcard;

constexpr int kSquare = 13;

// Each box's tick square is 13 pixels, centred in the box, its frame whole inside the
// box's stored bounds: four full edges, one pixel wide, whatever the row's height.
TEST(TipCardE2E, EveryTickSquareIsWholeInsideItsBox)
{
    auto card = Start("tipcard");
    const QImage screen = card->Grab();
    const QRgb frame = screen.pixel(BoxBounds(1).left(), BoxBounds(1).top() + 1);
    ASSERT_NE(frame, screen.pixel(1, 1)) << "no square where box 1 stands";
    for (int n = 1; n <= 49; ++n) {
        SCOPED_TRACE("box " + std::to_string(n));
        const QRect box = BoxBounds(n);
        const QRect square(box.left(), box.top() + (box.height() - kSquare) / 2, kSquare, kSquare);
        ASSERT_TRUE(box.contains(square));
        // Along each edge, corners aside (they are softened), the frame colour; just
        // inside it, not.
        int broken = 0;
        for (int i = 1; i < kSquare - 1; ++i) {
            for (QPoint edge : { QPoint(square.left() + i, square.top()), QPoint(square.left() + i, square.bottom()),
                     QPoint(square.left(), square.top() + i), QPoint(square.right(), square.top() + i) })
                broken += screen.pixel(edge) != frame;
            if (i < kSquare - 2) {
                for (QPoint inside : { QPoint(square.left() + i, square.bottom() - 1), QPoint(square.right() - 1, square.top() + i) })
                    broken += screen.pixel(inside) == frame;
            }
        }
        EXPECT_EQ(broken, 0);
    }
    EXPECT_EQ(card->Close(), 0);
}

TEST(TipCardE2E, SixTicksARefusedSeventhTheListingAndTheMemos)
{
    XDesktop desktop;
    ExpectSixTicksARefusedSeventhTheListingAndTheMemos(desktop);
}

}
