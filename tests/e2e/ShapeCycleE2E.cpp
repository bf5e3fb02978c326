// SPDX-License-Identifier: MIT
#include "ShapeCycleReadings.h"
#include "Suite.h"

#include <X11/keysym.h>

namespace {

using namespace shapecycle;

class ShapeCycleE2E : public testing::Test {
protected:
    Kind Shown() const { return KindShown(X().Grab(cycle->Client())); }

    std::unique_ptr<Program> cycle = Start("shapecycle");
};

TEST_F(ShapeCycleE2E, TwelvePressesGoTwiceRound)
{
    EXPECT_EQ(cycle->Client(), QRect(259, 179, 160, 172));
    ASSERT_EQ(Shown(), Rectangle);
    const Accessible window = AccessibleWindow(*cycle);
    ASSERT_EQ(window.ChildrenWithRole("graphic").size(), 1u);
    EXPECT_EQ(window.ChildrenWithRole("graphic").front().Description(), "weiß");
    const Kind order[] = { Square, RoundRect, RoundSquare, Ellipse, Circle, Rectangle };
    for (int press = 0; press < 12; ++press) {
        if (press == 6)
            cycle->Key(XK_space);  // "ändern" has the focus
        else
            cycle->Click(52, 82);
        const Kind expected = order[press % 6];
        ASSERT_TRUE(Eventually([&] { return Shown() == expected; }))
            << "press " << press + 1 << " shows kind " << Shown() << ", not " << expected;
    }
    EXPECT_EQ(cycle->Close(), 0);
}

}
