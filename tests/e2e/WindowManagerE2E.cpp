#include "Suite.h"

#include <QProcess>
#include <QThread>

namespace {

// With a window manager that frames windows, the stored Left, Top, Width and Height
// are the outer frame; the client area is what the decorations leave.
TEST(WindowManager, TheStoredBoundsAreTheOuterFrame)
{
    QProcess twm;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", X().DisplayName());
    twm.setProcessEnvironment(env);
    twm.start("twm", QStringList {});
    ASSERT_TRUE(twm.waitForStarted());
    QThread::msleep(300);
    {
        auto game = Start("stickgame");
        const XWindow window = game->Window();
        EXPECT_TRUE(Eventually([&] { return X().FrameOf(window) == QRect(758, 48, 192, 618); }))
            << "frame " << X().FrameOf(window).x() << ',' << X().FrameOf(window).y() << ' '
            << X().FrameOf(window).width() << 'x' << X().FrameOf(window).height();
        const QRect client = X().Geometry(window);
        EXPECT_LT(client.width(), 192);
        EXPECT_LT(client.height(), 618);
        EXPECT_EQ(game->Close(), 0);
    }
    twm.terminate();
    twm.waitForFinished(3000);
}

}
