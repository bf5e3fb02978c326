// SPDX-License-Identifier: MIT
#include "ui/platform/DisplayConnection.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    DisplayEnvironment desktop;
    const char* platforms;
    const char* described;
};

const Case kCases[] = {
    { "X alone", { "", ":0", "" }, "xcb", "the X display ':0'" },
    { "Wayland alone", { "", "", "wayland-0" }, "wayland", "the Wayland display 'wayland-0'" },
    // Xwayland beside the compositor: X first, so the window stands where its layout says.
    { "X and Wayland", { "", ":1", "/run/user/1000/wayland-0" }, "xcb;wayland",
        "the X display ':1' or the Wayland display '/run/user/1000/wayland-0'" },
    { "the user's choice wins", { "wayland", ":0", "wayland-0" }, "", "the display of the Qt platform 'wayland'" },
    { "the user's choice alone", { "offscreen", "", "" }, "", "the display of the Qt platform 'offscreen'" },
};

TEST(Platform, AnXServerFirstThenWaylandAndTheUsersChoiceAlways)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.desktop.Any());
        EXPECT_EQ(c.desktop.Platforms(), c.platforms);
        EXPECT_EQ(c.desktop.Describe(), c.described);
    }
    EXPECT_FALSE(DisplayEnvironment {}.Any());
}

// The socket watched for a lost X server: local displays only, any other name none.
TEST(Platform, TheXSocketOfALocalDisplay)
{
    const std::pair<const char*, const char*> cases[] = {
        { ":0", "/tmp/.X11-unix/X0" },
        { ":12.0", "/tmp/.X11-unix/X12" },
        { "unix:3", "/tmp/.X11-unix/X3" },
        { "unix:3.1", "/tmp/.X11-unix/X3" },
        { "", "" },
        { ":", "" },
        { ":1.", "" },
        { ":.0", "" },
        { ":1x", "" },
        { "localhost:1", "" },
        { "unix1", "" },
    };
    for (const auto& [display, path] : cases) {
        SCOPED_TRACE(display);
        EXPECT_EQ(DisplayConnection::XSocketPathOf(display), QByteArray(path));
    }
}

}
