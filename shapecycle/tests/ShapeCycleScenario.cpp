// SPDX-License-Identifier: MIT
#include "ShapeCycleScenario.h"

#include "Eventually.h"
#include "QtPrinters.h"
#include "ShapeCycleReadings.h"
#include "SuiteBus.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace shapecycle;

void ExpectTwelvePressesToGoTwiceRound(Desktop& desktop)
{
    const std::unique_ptr<ProgramWindow> cycle = desktop.Start("shapecycle");
    const auto shown = [&] { return KindShown(cycle->Grab()); };
    // On a busy desktop the screen may show the window before its first frame.
    ASSERT_TRUE(Eventually([&] { return shown() == Rectangle; })) << "the figure shows kind " << shown();
    const std::vector<Accessible> figures = AccessibleWindow(cycle->Pid()).ChildrenWithRole("graphic");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures.front().Description(), "weiß");
    const QPoint button = OnButton();
    const Kind order[] = { Square, RoundRect, RoundSquare, Ellipse, Circle, Rectangle };
    for (int press = 0; press < 12; ++press) {
        if (press % 3 == 0) {
            cycle->Key(XK_space);  // "ändern" has the focus
        } else {
            // Left and right of the middle by turns, so that no two clicks make a double click.
            const QPoint at = button + QPoint(press % 2 ? -12 : 12, 0);
            cycle->Click(at.x(), at.y());
        }
        const Kind expected = order[press % 6];
        ASSERT_TRUE(Eventually([&] { return shown() == expected; }))
            << "press " << press + 1 << " shows kind " << shown() << ", not " << expected;
    }
    EXPECT_EQ(cycle->Close(), 0) << cycle->Ending().toStdString();
}
