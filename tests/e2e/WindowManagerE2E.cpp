// SPDX-License-Identifier: MIT
#include "ProgramModels.h"
#include "Suite.h"

namespace {

// Without a window manager nothing frames the windows: each client area stands exactly
// at its stored Left, Top, Width and Height.
TEST(NoWindowManager, EachWindowStandsAtItsStoredBounds)
{
    for (const char* name : { "tipcard", "stickgame", "shapecycle", "clickswap" }) {
        SCOPED_TRACE(name);
        auto program = Start(name);
        EXPECT_EQ(program->Client(), ModelOf(name).frame);
        EXPECT_EQ(program->Close(), 0);
    }
}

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
    const QRect stored = ModelOf("stickgame").frame;
    auto game = Start("stickgame");
    const XWindow window = game->Window();
    EXPECT_TRUE(Eventually([&] { return X().FrameOf(window) == stored; }))
        << "frame " << ::testing::PrintToString(X().FrameOf(window)) << "; " << twm.Verdict().toStdString();
    const QRect client = X().Geometry(window);
    EXPECT_LT(client.width(), stored.width());
    EXPECT_LT(client.height(), stored.height());
    EXPECT_EQ(game->Close(), 0);
}

// A size the user gives the window holds when it is moved, iconified and brought
// back; the window's own reading of its place and size (as a screen reader gets it)
// shows it has seen each step, so a snap back could not still be on its way.
TEST_F(WindowManager, TheUsersSizeHolds)
{
    auto game = Start("stickgame");
    const XWindow window = game->Window();
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window) == ModelOf("stickgame").frame; }));
    const Accessible reader = AccessibleWindow(*game);
    const auto seen = [&](const char* step) {
        const QRect client = X().Geometry(window);
        return Eventually([&] { return reader.Extents() == client; })
            ? ::testing::AssertionSuccess()
            : ::testing::AssertionFailure() << "after " << step << " the window says "
                                            << ::testing::PrintToString(reader.Extents())
                                            << ", the screen shows " << ::testing::PrintToString(client);
    };

    const QRect stored = X().FrameOf(window);
    const QSize storedClient = X().Geometry(window).size();
    const auto controls = [&] { return X().Grab(QRect(X().Geometry(window).topLeft(), storedClient)); };
    const QImage before = controls();
    X().Resize(window, storedClient + QSize(60, 40));
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window).size() == stored.size() + QSize(60, 40); }))
        << ::testing::PrintToString(X().FrameOf(window)) << "; " << twm.Verdict().toStdString();
    const QSize chosen = X().Geometry(window).size();
    ASSERT_TRUE(seen("the resize"));

    X().Move(window, { 300, 200 });
    ASSERT_TRUE(Eventually([&] { return X().FrameOf(window).topLeft() != stored.topLeft(); }));
    EXPECT_TRUE(seen("the move"));
    EXPECT_EQ(X().Geometry(window).size(), chosen);

    X().Iconify(window);
    ASSERT_TRUE(Eventually([&] { return !X().Viewable(window); }));
    X().Restore(window);
    ASSERT_TRUE(Eventually([&] { return X().Viewable(window); }));
    EXPECT_TRUE(seen("the restore"));
    EXPECT_EQ(X().Geometry(window).size(), chosen);

    // The controls keep their stored places, once the restored window is painted again.
    EXPECT_TRUE(Eventually([&] { return controls() == before; }));
    EXPECT_EQ(game->Close(), 0);
}

}
