// SPDX-License-Identifier: MIT
#include "ClickSwapReadings.h"
#include "Suite.h"

#include <X11/keysym.h>

namespace {

// Drives the clickswap program with real keys and clicks and checks each result at pixel (32, 32),
// often also as a screen reader tells it. The colour a left press gives depends on the swaps made
// so far: blue at first, lime after one swap, blue again after two. So each test's steps build on
// one another and their order matters.
class ClickSwapE2E : public testing::Test {
protected:
    bool Shows(const QColor& colour) const { return swap->Shows(32, 32, colour); }
    void PressFigure(int button = 1) { swap->Click(32, 32, button); }

    // The figure's colour as a screen reader tells it; empty while there is no figure.
    QString Said() const { return clickswap::FigureSaid(AccessibleWindow(*swap)); }
    // Reads the tree anew on each try, because the spoken colour may follow the painted one late.
    bool Says(const char* colour) const { return Eventually([&] { return Said() == colour; }); }

    // GoogleTest builds a new fixture for each test, so each starts with a program that has no
    // figure yet.
    std::unique_ptr<Program> swap = Start("clickswap");
};

TEST_F(ClickSwapE2E, CreateColourSwapAndSwapBack)
{
    EXPECT_EQ(swap->Client(), QRect(215, 242, 275, 176));
    const QColor background = swap->Pixel(32, 32);
    swap->Key(XK_adiaeresis);  // "&Ändern" before "&Erzeuge" does nothing
    PressFigure();
    ASSERT_TRUE(Shows(background));

    EXPECT_EQ(Said(), "");
    swap->Key(XK_e);
    ASSERT_TRUE(Shows(kWhite));
    EXPECT_TRUE(Says("weiß"));
    const std::vector<Accessible> buttons = AccessibleWindow(*swap).ChildrenWithRole("push button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0].Is(State::Enabled));
    EXPECT_TRUE(buttons[1].Is(State::Enabled));
    EXPECT_EQ(swap->Pixel(0, 0), kBlack);
    EXPECT_EQ(swap->Pixel(64, 64), kBlack);
    for (const auto& [button, colour, said] : clickswap::kEachButtonFromWhite) {
        PressFigure(button);
        ASSERT_TRUE(Shows(colour)) << "after a press of button " << button;
        EXPECT_TRUE(Says(said));
    }

    swap->Key(XK_adiaeresis, { XK_Alt_L });
    ASSERT_TRUE(Shows(kBlue));
    PressFigure();
    ASSERT_TRUE(Shows(kLime));
    // Once swapped, a left press gives lime whatever came before, so two in a row still end on
    // lime.
    swap->DoubleClick(20, 40);
    ASSERT_TRUE(Shows(kLime));
    PressFigure(3);
    ASSERT_TRUE(Shows(kNavy));
    EXPECT_TRUE(Says("marineblau"));

    swap->Key(XK_adiaeresis, { XK_Shift_L });
    PressFigure();
    ASSERT_TRUE(Shows(kBlue));
    // Had this key swapped too, the next line would swap back and the press would give blue, not
    // lime.
    swap->Key(XK_a, { XK_Alt_L, XK_Shift_L });  // no accelerator: nothing
    swap->Key(XK_adiaeresis, { XK_Alt_L, XK_Shift_L });
    PressFigure();
    ASSERT_TRUE(Shows(kLime));
    EXPECT_TRUE(Says("hellgrün"));
    EXPECT_EQ(swap->Close(), 0);
}

TEST_F(ClickSwapE2E, AltEAndCapitalECreateToo)
{
    swap->Key(XK_e, { XK_Alt_L });
    ASSERT_TRUE(Shows(kWhite));
    EXPECT_EQ(swap->Close(), 0);

    // Start runs before the assignment destroys the old Program, hence the Close beforehand.
    swap = Start("clickswap");
    swap->Key(XK_e, { XK_Shift_L });
    ASSERT_TRUE(Shows(kWhite));
    EXPECT_EQ(swap->Close(), 0);
}

TEST_F(ClickSwapE2E, AScreenReaderNamesAndPressesTheFigure)
{
    swap->Key(XK_e);
    ASSERT_TRUE(Shows(kWhite));
    std::vector<Accessible> figures;
    // The assignment inside the condition keeps the list that ended the wait; `figure` below
    // refers into it.
    ASSERT_TRUE(Eventually([&] { return !(figures = AccessibleWindow(*swap).ChildrenWithRole("graphic")).empty(); }));
    const Accessible& figure = figures.front();
    EXPECT_EQ(figure.Name(), "Shape1");
    EXPECT_EQ(figure.Actions(), QStringList { "Press" });
    ASSERT_TRUE(figure.Do("Press"));
    ASSERT_TRUE(Shows(kBlue));
    EXPECT_TRUE(Says("blau"));
    swap->Key(XK_adiaeresis);
    ASSERT_TRUE(figure.Do("Press"));
    ASSERT_TRUE(Shows(kLime));
    EXPECT_TRUE(Says("hellgrün"));
    EXPECT_EQ(swap->Close(), 0);
}

}
