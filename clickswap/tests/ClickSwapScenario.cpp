// SPDX-License-Identifier: MIT
#include "ClickSwapScenario.h"

#include "ClickSwapReadings.h"
#include "Eventually.h"
#include "QtPrinters.h"
#include "SuiteBus.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// clickswap on a desktop: its figure, which "&Erzeuge" makes at the client area's
// corner, pressed and read back.
class ClickSwap {
public:
    explicit ClickSwap(Desktop& desktop)
        : swap(desktop.Start("clickswap"))
    {
    }

    bool Shows(const QColor& colour)
    {
        return swap->Shows(clickswap::kFigureMiddle.x(), clickswap::kFigureMiddle.y(), colour);
    }
    // The left button and the others apart: a second click on one spot would wait out
    // the double-click time.
    void PressFigure(int button = 1)
    {
        const QPoint at = button == 1 ? clickswap::kFigureLeft : clickswap::kFigureRight;
        swap->Click(at.x(), at.y(), button);
    }

    // The figure's colour as a screen reader tells it; empty while there is no figure.
    QString Said() const { return clickswap::FigureSaid(AccessibleWindow(swap->Pid())); }
    bool Says(const char* colour) const { return Eventually([&] { return Said() == colour; }); }

    std::unique_ptr<ProgramWindow> swap;
};

}

void ExpectCreateColourSwapAndSwapBack(Desktop& desktop)
{
    ClickSwap play(desktop);
    ProgramWindow& swap = *play.swap;
    // The background where the figure will stand, once the window shows its buttons: a
    // busy desktop may show the window, all of one colour, before its first frame.
    const auto drawn = [&] {
        const QImage shown = swap.Grab();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != shown.pixel(0, 0))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(Eventually(drawn)) << "the window shows no buttons";
    const QColor background = swap.Pixel(clickswap::kFigureMiddle.x(), clickswap::kFigureMiddle.y());
    swap.Key(XK_adiaeresis);  // "&Ändern" before "&Erzeuge" does nothing
    play.PressFigure();
    ASSERT_TRUE(play.Shows(background));

    EXPECT_EQ(play.Said(), "");
    swap.Key(XK_e);
    ASSERT_TRUE(play.Shows(kWhite));
    EXPECT_TRUE(play.Says("weiß"));
    const std::vector<Accessible> buttons = AccessibleWindow(swap.Pid()).ChildrenWithRole("push button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0].Is(State::Enabled));
    EXPECT_TRUE(buttons[1].Is(State::Enabled));
    EXPECT_EQ(swap.Pixel(0, 0), kBlack);
    EXPECT_EQ(swap.Pixel(64, 64), kBlack);
    for (const auto& [button, colour, said] : clickswap::kEachButtonFromWhite) {
        play.PressFigure(button);
        ASSERT_TRUE(play.Shows(colour)) << "after a press of button " << button;
        EXPECT_TRUE(play.Says(said));
    }

    // Changed, the figure keeps its colour until the next press.
    swap.Key(XK_adiaeresis, { XK_Alt_L });
    ASSERT_TRUE(play.Shows(kBlue));
    play.PressFigure();
    ASSERT_TRUE(play.Shows(kLime));
    // A double click is two presses.
    swap.DoubleClick(20, 40);
    ASSERT_TRUE(play.Shows(kLime));
    play.PressFigure(3);
    ASSERT_TRUE(play.Shows(kNavy));
    EXPECT_TRUE(play.Says("marineblau"));

    swap.Key(XK_adiaeresis, { XK_Shift_L });
    play.PressFigure();
    ASSERT_TRUE(play.Shows(kBlue));
    swap.Key(XK_a, { XK_Alt_L, XK_Shift_L });  // no accelerator: nothing
    swap.Key(XK_adiaeresis, { XK_Alt_L, XK_Shift_L });
    play.PressFigure();
    ASSERT_TRUE(play.Shows(kLime));
    EXPECT_TRUE(play.Says("hellgrün"));
    // The capital as typed text (on Wayland a key of its own, no Shift held).
    swap.Type("Ä");
    play.PressFigure();
    ASSERT_TRUE(play.Shows(kBlue));
    EXPECT_TRUE(play.Says("blau"));
    EXPECT_EQ(swap.Close(), 0) << swap.Ending().toStdString();
}

void ExpectAltEAndCapitalEToCreateToo(Desktop& desktop)
{
    struct Creation {
        const char* what;
        std::function<void(ProgramWindow&)> act;
    };
    const Creation creations[] = {
        { "Alt+e", [](ProgramWindow& swap) { swap.Key(XK_e, { XK_Alt_L }); } },
        { "Shift+e", [](ProgramWindow& swap) { swap.Key(XK_e, { XK_Shift_L }); } },
        { "E typed as text", [](ProgramWindow& swap) { swap.Type("E"); } },
    };
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.what);
        ClickSwap play(desktop);
        creation.act(*play.swap);
        EXPECT_TRUE(play.Shows(kWhite));
        EXPECT_EQ(play.swap->Close(), 0) << play.swap->Ending().toStdString();
    }
}

void ExpectTheFigureMadeAndPressedByTheKeyboardAlone(Desktop& desktop)
{
    ClickSwap play(desktop);
    ProgramWindow& swap = *play.swap;
    // "&Erzeuge" has the first focus; greyed, it hands the focus on to "&Ändern".
    swap.Key(XK_Return);
    ASSERT_TRUE(play.Shows(kWhite));
    swap.Key(XK_Tab);
    const auto figureFocused = [&] {
        const std::vector<Accessible> figures = AccessibleWindow(swap.Pid()).ChildrenWithRole("graphic");
        return figures.size() == 1 && figures[0].Is(State::Focused);
    };
    EXPECT_TRUE(Eventually(figureFocused));
    struct Step {
        quint32 key;
        QColor shown;
        const char* said;
    };
    // "ä" presses "&Ändern" while the figure has the focus; the colour changes only with
    // the next press.
    for (const Step& step : { Step { XK_space, kBlue, "blau" }, Step { XK_Return, kRed, "rot" },
             Step { XK_adiaeresis, kRed, "rot" }, Step { XK_KP_Enter, kLime, "hellgrün" },
             Step { XK_space, kNavy, "marineblau" } }) {
        swap.Key(step.key);
        ASSERT_TRUE(play.Shows(step.shown)) << "after key " << step.key;
        EXPECT_TRUE(play.Says(step.said));
    }
    EXPECT_TRUE(figureFocused());
    // Tab goes round to "&Ändern", whose Return swaps the colours back; and to the figure.
    swap.Key(XK_Tab);
    swap.Key(XK_Return);
    swap.Key(XK_Tab);
    ASSERT_TRUE(Eventually(figureFocused));
    swap.Key(XK_space);
    ASSERT_TRUE(play.Shows(kBlue));
    EXPECT_EQ(swap.Close(), 0) << swap.Ending().toStdString();
}
