// SPDX-License-Identifier: MIT
#include "ui/platform/DisplayConnection.h"
#include "ui/platform/InputMethod.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks which Qt platforms are tried for given display settings, and how the display is put into
// words.
struct Case {
    const char* name;
    DisplayEnvironment desktop;
    const char* platforms;
    const char* described;
};

// The three strings of a desktop are the platform the user chose, the X display and the Wayland
// display. Where the user chose, Platforms() is expected empty, even with both displays set.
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
    // Without a single setting there is no display to try.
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

// A program that takes no typed text starts Qt with no input method, and then has the
// user's setting back, set or not; one that takes typed text keeps it throughout.
TEST(Platform, NoInputMethodForAStartWithoutTypedText)
{
    const char* const names[] = { "QT_IM_MODULES", "QT_IM_MODULE" };
    const std::optional<QByteArray> settings[] = { std::nullopt, QByteArray("ibus"), QByteArray() };
    for (const std::optional<QByteArray>& setting : settings) {
        SCOPED_TRACE(setting ? setting->constData() : "(unset)");
        for (const char* name : names) {
            if (setting)
                qputenv(name, *setting);
            else
                qunsetenv(name);
        }
        const auto holds = [&](const std::optional<QByteArray>& value) {
            for (const char* name : names) {
                if (qEnvironmentVariableIsSet(name) != bool(value) || (value && qgetenv(name) != *value))
                    return false;
            }
            return true;
        };
        {
            const InputMethodForStart start(false);
            EXPECT_TRUE(holds(QByteArray("none")));
        }
        EXPECT_TRUE(holds(setting));
        {
            const InputMethodForStart start(true);
            EXPECT_TRUE(holds(setting));
        }
        EXPECT_TRUE(holds(setting));
    }
    qunsetenv("QT_IM_MODULES");
    qunsetenv("QT_IM_MODULE");
}

}
