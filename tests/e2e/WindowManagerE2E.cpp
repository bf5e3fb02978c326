#include "Suite.h"

namespace {

// twm runs for each test: it frames windows with a title bar and a border.
class WindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", X().DisplayName());
        twm.Start("twm", {}, env, [] { return X().WindowManagerRunning(); });
    }
    void TearDown() override { HelperProcess::CheckAll(); }

    HelperProcess twm { "twm" };
};

// With a window manager that frames windows, the stored Left, Top, Width and Height
// are the outer frame; the client area is what the decorations leave.
TEST_F(WindowManager, TheStoredBoundsAreTheOuterFrame)
{
    auto game = Start("stickgame");
    const XWindow window = game->Window();
    EXPECT_TRUE(Eventually([&] { return X().FrameOf(window) == QRect(758, 48, 192, 618); }))
        << "frame " << ::testing::PrintToString(X().FrameOf(window)) << "; " << twm.Verdict().toStdString();
    const QRect client = X().Geometry(window);
    EXPECT_LT(client.width(), 192);
    EXPECT_LT(client.height(), 618);
    EXPECT_EQ(game->Close(), 0);
}

// Stands in for the user's hand on twm's decorations: buttons at both ends of the
// title bar, iconify on the left and resize on the right.
struct TwmFrame {
    QRect frame;
    int title;

    TwmFrame(XWindow window)
        : frame(X().FrameOf(window))
        , title(X().Geometry(window).top() - frame.top())
    {
    }
    QPoint Iconify() const { return { frame.left() + title / 2, frame.top() + title / 2 }; }
    QPoint Resize() const { return { frame.right() - title / 2, frame.top() + title / 2 }; }
};

// Resizes a window with twm's resize button as a user does: press it, pull the
// bottom right corner out by this much, let go. twm puts up a window telling the
// size once it has taken the pointer; the pulling waits for that.
void ResizeWithTwm(XWindow window, QPoint by)
{
    const TwmFrame frame(window);
    const QRect topmost = X().Topmost();
    X().MoveTo(frame.Resize());
    X().Press(1);
    Eventually([&] { return X().Topmost() != topmost; });
    const QPoint corner = frame.frame.bottomRight();
    for (QPoint to : { corner - QPoint(20, 20), corner + QPoint(10, 10), corner + by })
        X().MoveTo(to);
    X().Release(1);
}

// A size the user gives the window holds when it is moved, iconified and brought
// back; the window's own reading of its place and size (as a screen reader gets it)
// shows it has seen each step, so a snap back could not still be on its way.
TEST_F(WindowManager, TheUsersSizeHolds)
{
    auto game = Start("stickgame");
    const XWindow window = game->Window();
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window) == QRect(758, 48, 192, 618); }));
    const Accessible reader = AccessibleWindow(*game);
    const auto seen = [&](const char* step) {
        const QRect client = X().Geometry(window);
        return Eventually([&] { return reader.Extents() == client; })
            ? ::testing::AssertionSuccess()
            : ::testing::AssertionFailure() << "after " << step << " the window says "
                                            << ::testing::PrintToString(reader.Extents())
                                            << ", the screen shows " << ::testing::PrintToString(client);
    };

    const TwmFrame stored(window);
    const QSize storedClient = X().Geometry(window).size();
    const auto controls = [&] { return X().Grab(QRect(X().Geometry(window).topLeft(), storedClient)); };
    const QImage before = controls();
    ResizeWithTwm(window, { 60, 40 });
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window).width() > 192 && X().FrameOf(window).height() > 618; }))
        << ::testing::PrintToString(X().FrameOf(window)) << "; " << twm.Verdict().toStdString();
    const QSize chosen = X().Geometry(window).size();
    ASSERT_TRUE(seen("the resize"));

    X().Move(window, { 300, 200 });
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window).topLeft() != stored.frame.topLeft(); }));
    EXPECT_TRUE(seen("the move"));
    EXPECT_EQ(X().Geometry(window).size(), chosen);

    X().Click(TwmFrame(window).Iconify());
    ASSERT_TRUE(Eventually([&] { return !X().Viewable(window); }));
    X().Click(X().Topmost().center());
    ASSERT_TRUE(Eventually([&] { return X().Viewable(window); }));
    EXPECT_TRUE(seen("the restore"));
    EXPECT_EQ(X().Geometry(window).size(), chosen);

    // The controls keep their stored places.
    EXPECT_TRUE(controls() == before);
    EXPECT_EQ(game->Close(), 0);
}

}
