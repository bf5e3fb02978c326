// SPDX-License-Identifier: MIT
#include "ui/platform/StartFailure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Checks the one-line message that StartFailureLine composes when a program cannot open its
// window. Each row of one table pairs hand-built facts (the display settings, what Qt and the X
// server said, a socket error) with the complete line expected. The constants hold the Qt messages
// and closing advice that several rows share. A single loop runs the rows and compares exact text,
// so a change of wording in the composed line has to be matched here.
const char* const kToX = "; unset QT_QPA_PLATFORM to use the X display ':0'";
// The advice where the facts offer no other display to fall back on. A chosen 'wayland' that fails
// with only WAYLAND_DISPLAY set ends with this, since unsetting QT_QPA_PLATFORM would lead back to
// the same display; a failed 'offscreen' with the same display is told to unset it instead.
const char* const kWhatToDo = "; start it from a desktop session or under xvfb-run (packages xvfb and xauth)";
// Qt's last word where no platform could start (Qt 6.4 and 6.8 alike).
const char* const kNoPlatformStarted = "This application failed to start because no Qt platform plugin could be "
                                       "initialized. Reinstalling the application may fix this problem.\n\n"
                                       "Available platform plugins are: xcb, wayland, offscreen.\n";

// What Qt says where its Wayland platform cannot connect, whatever the socket's error.
const QStringList kWaylandFailed { "default: Failed to create wl_display (No such file or directory)",
    R"(qt.qpa.plugin: Could not load the Qt platform plugin "wayland" in "" even though it was found.)" };
// Same wording as for the platform 'nonsense', yet a different outcome: rows with this message
// also set the last fact to true, and expect the package to install rather than "there is no such
// platform".
const char* const kNoWaylandPlatform = R"(qt.qpa.plugin: Could not find the Qt platform plugin "wayland" in "")";

struct Case {
    const char* name;
    // Filled by position: program name; the values of QT_QPA_PLATFORM, DISPLAY and
    // WAYLAND_DISPLAY; the runtime folder; two flags; Qt's messages; its last word; the X server's
    // answer; then a socket errno and a flag, which most rows leave at their defaults. The two
    // neighbouring flags are both bool, so swapping them still compiles.
    StartFacts facts;
    // The whole line, from the program name to the advice, without a line break at its end. Rows
    // that append a shared constant start from a QString, as two plain character pointers cannot
    // be added.
    QString line;
};

TEST(StartFailure, TheLineNamesTheCauseAsFarAsTheFactsTellIt)
{
    // Some rows pin how values are derived. A Wayland name is joined to the runtime folder, an
    // unset one counts as 'wayland-0', and an absolute one such as '/tmp/w' stands alone. Of
    // "first\nsecond\t\x1b[31mred" only the last line remains, its tab and escape spelled out; 500
    // letters are cut to 200 and an ellipsis. The platforms Qt lists as "xcb, wayland, offscreen"
    // come back in alphabetical order.
    const Case cases[] = {
        { "no display named at all", { "game", { "", "", "" }, "/run/user/1", false, false, {}, {}, {} },
            QString("game: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)") + kWhatToDo },
        { "an X server that refuses the program",
            { "game", { "", ":5", "" }, "/run/user/1", false, true, {}, {},
                "Authorization required, but no authorization protocol specified\n" },
            "game: the X server of the display ':5' refused the connection (Authorization required, but no "
            "authorization protocol specified); the X authority cookie may be missing or stale (XAUTHORITY, or after sudo or su)" },
        { "an X server with every client slot taken",
            { "game", { "", ":5", "" }, "/run/user/1", false, true, {}, {}, "Maximum number of clients reached" },
            "game: the X server of the display ':5' refused the connection (Maximum number of clients reached); "
            "it takes no more programs: end one of those on that display, then start this one again" },
        { "an X server that is not there", { "game", { "", ":5", "" }, "/run/user/1", false, false, {}, {}, {} },
            QString("game: cannot open the X display ':5'") + kWhatToDo },
        { "a relative Wayland display and no runtime folder", { "game", { "", "", "wayland-1" }, "", false, false, {}, {}, {} },
            "game: cannot open the Wayland display 'wayland-1': XDG_RUNTIME_DIR, the folder it is looked for in, is not set" },
        { "both displays", { "game", { "", ":1", "wayland-0" }, "/run/user/1", false, false, {}, {}, {} },
            QString("game: cannot open the X display ':1' or the Wayland display 'wayland-0'") + kWhatToDo },
        { "a platform that is not there",
            { "game", { "nonsense", ":0", "" }, "/run/user/1", false, false,
                { R"(qt.qpa.plugin: Could not find the Qt platform plugin "nonsense" in "")" }, kNoPlatformStarted, {} },
            QString("game: the Qt platform 'nonsense' that QT_QPA_PLATFORM names could not start: there is no such "
                    "platform (there are offscreen, wayland, xcb)")
                + kToX },
        { "no compositor at the socket",
            { "game", { "wayland", ":0", "" }, "/run/user/1", false, false, kWaylandFailed, kNoPlatformStarted, {}, ENOENT },
            QString("game: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: no Wayland "
                    "compositor answers at '/run/user/1/wayland-0'")
                + kToX },
        { "a compositor's socket that refuses the user",
            { "game", { "", "", "wayland-0" }, "/run/user/1", false, false, kWaylandFailed, kNoPlatformStarted, {}, EACCES },
            "game: cannot open the Wayland display 'wayland-0': the Wayland socket '/run/user/1/wayland-0' refused "
            "access (Permission denied); start it as the user whose desktop session it is" },
        { "a compositor's socket that refuses the user, the platform chosen",
            { "game", { "wayland", ":0", "/tmp/w" }, "/run/user/1", false, false, kWaylandFailed, kNoPlatformStarted, {}, EACCES },
            QString("game: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: the Wayland socket "
                    "'/tmp/w' refused access (Permission denied)")
                + kToX },
        { "no Wayland platform installed",
            { "game", { "", "", "wayland-0" }, "/run/user/1", false, false, { kNoWaylandPlatform }, kNoPlatformStarted, {},
                0, true },
            "game: cannot open the Wayland display 'wayland-0': Qt's Wayland platform is not installed (package qt6-wayland)" },
        { "no Wayland platform installed, the platform chosen",
            { "game", { "wayland", ":0", "wayland-0" }, "/run/user/1", false, false, { kNoWaylandPlatform },
                kNoPlatformStarted, {}, 0, true },
            QString("game: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: Qt's Wayland platform "
                    "is not installed (package qt6-wayland)")
                + kToX },
        { "a platform that loaded and gave up",
            { "game", { "linuxfb", "", "" }, "/run/user/1", true, false, {}, "Failed to open framebuffer /dev/fb9.\n", {} },
            QString("game: the Qt platform 'linuxfb' that QT_QPA_PLATFORM names could not start: Failed to open "
                    "framebuffer /dev/fb9")
                + kWhatToDo },
        { "a platform without a screen", { "game", { "offscreen", "", "wayland-0" }, "/run/user/1", true, false, {}, {}, {} },
            "game: the Qt platform 'offscreen' that QT_QPA_PLATFORM names could not start: it found no screen; "
            "unset QT_QPA_PLATFORM to use the Wayland display 'wayland-0'" },
        { "a connection that broke before a window showed",
            { "game", { "wayland", "", "wayland-0" }, "/run/user/1", false, false,
                { "default: the connection broke before a window showed" }, {}, {} },
            QString("game: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: the connection broke "
                    "before a window showed")
                + kWhatToDo },
        { "a reason with control characters",
            { "game", { "xcb", "", "" }, "/run/user/1", true, false, {}, "first\nsecond\t\x1b[31mred", {} },
            QString("game: the Qt platform 'xcb' that QT_QPA_PLATFORM names could not start: second\\t\\x1b[31mred") + kWhatToDo },
        { "a long reason", { "game", { "xcb", "", "" }, "/run/user/1", true, false, {}, QString(500, 'x'), {} },
            "game: the Qt platform 'xcb' that QT_QPA_PLATFORM names could not start: " + QString(200, 'x') + "…" + kWhatToDo },
    };
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace tells which one it was; it lasts
        // until the end of this pass of the loop.
        SCOPED_TRACE(c.name);
        // Compared as std::string, so that a mismatch prints as readable text. EXPECT rather than
        // ASSERT lets the remaining rows run after a failure.
        EXPECT_EQ(StartFailureLine(c.facts).toStdString(), c.line.toStdString());
    }
}

}
