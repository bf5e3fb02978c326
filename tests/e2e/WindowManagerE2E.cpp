#include "Suite.h"

namespace {

// With a window manager that frames windows, the stored Left, Top, Width and Height
// are the outer frame; the client area is what the decorations leave.
TEST(WindowManager, TheStoredBoundsAreTheOuterFrame)
{
    HelperProcess twm("twm");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", X().DisplayName());
    twm.Start("twm", {}, env, [] { return X().WindowManagerRunning(); });
    {
        auto game = Start("stickgame");
        const XWindow window = game->Window();
        EXPECT_TRUE(Eventually([&] { return X().FrameOf(window) == QRect(758, 48, 192, 618); }))
            << "frame " << X().FrameOf(window).x() << ',' << X().FrameOf(window).y() << ' '
            << X().FrameOf(window).width() << 'x' << X().FrameOf(window).height() << "; " << twm.Verdict().toStdString();
        const QRect client = X().Geometry(window);
        EXPECT_LT(client.width(), 192);
        EXPECT_LT(client.height(), 618);
        EXPECT_EQ(game->Close(), 0);
    }
    HelperProcess::CheckAll();
}

}
