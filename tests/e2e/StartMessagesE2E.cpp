// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The program started as a user does, with some settings changed or removed
// (a value of nullptr removes it).
struct Started {
    QProcess process;

    explicit Started(const std::vector<std::pair<const char*, const char*>>& settings,
        const QString& program = PROGRAMS_DIR "/stickgame/stickgame", bool asAnotherUser = false)
    {
        QProcessEnvironment env = ProgramEnvironment();
        env.insert("DISPLAY", X().DisplayName());
        for (const auto& [key, value] : settings) {
            if (value)
                env.insert(key, value);
            else
                env.remove(key);
        }
        process.setProcessEnvironment(env);
        // Root may open any socket; another user then stands for the one refused.
        if (asAnotherUser && geteuid() == 0)
            process.start("setpriv", { "--reuid=65534", "--regid=65534", "--clear-groups", program });
        else
            process.start(program, QStringList {});
    }

    std::string Said() { return process.readAllStandardError().toStdString(); }
};

// A QT_QPA_PLATFORM that cannot start beside a working X display: one line naming the
// platform and the reason, how to get the window on X, and status 2.
TEST(StartMessages, ABadPlatformChoiceIsNamedWithItsReason)
{
    const QTemporaryDir empty;
    const std::string runtime = empty.path().toStdString();
    const std::string toX = "; unset QT_QPA_PLATFORM to use the X display '" + X().DisplayName().toStdString() + "'\n";
    const struct {
        const char* platform;
        const char* runtimeDir;
        std::string reason;
    } cases[] = {
        { "wayland", nullptr, "XDG_RUNTIME_DIR is invalid or not set in the environment" },
        { "wayland", runtime.c_str(), "no Wayland compositor answers at '" + runtime + "/wayland-0'" },
        { "nonsense", runtime.c_str(), "there is no such platform (there are " },
        // Platforms that load and then find no screen, or give up themselves.
        { "linuxfb:fb=/nonexistent/fb0", runtime.c_str(), "Failed to open framebuffer /nonexistent/fb0" },
        { "eglfs", runtime.c_str(), "Could not open DRM device" },
    };
    for (const auto& [platform, runtimeDir, reason] : cases) {
        SCOPED_TRACE(std::string(platform) + (runtimeDir ? " with" : " without") + " a runtime folder");
        Started run({ { "QT_QPA_PLATFORM", platform }, { "XDG_RUNTIME_DIR", runtimeDir },
            { "QT_QPA_EGLFS_INTEGRATION", "eglfs_kms" }, { "QT_QPA_EGLFS_KMS_CONFIG", SOURCE_DIR "/tests/e2e/no-drm-device.json" } });
        ASSERT_TRUE(run.process.waitForFinished(kPatienceMs));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process.exitCode(), 2);
        const std::string said = run.Said();
        EXPECT_EQ(said.rfind("stickgame: the Qt platform '" + std::string(platform) + "' that QT_QPA_PLATFORM names could not start: " + reason, 0), 0u)
            << said;
        EXPECT_TRUE(said.ends_with(toX)) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// An authority file for Xvfb's -auth with one MIT-MAGIC-COOKIE-1: the server then
// refuses every client that does not bring the cookie.
QByteArray OneCookie()
{
    const auto field = [](const QByteArray& bytes) {
        QByteArray sized;
        sized.append(char(bytes.size() >> 8)).append(char(bytes.size()));
        return sized + bytes;
    };
    return QByteArray("\x01\x00", 2) + field("localhost") + field("0") + field("MIT-MAGIC-COOKIE-1") + field(QByteArray(16, 'k'));
}

// Where no display opens, the line says why, as far as the program can tell; whatever
// it echoes from the environment stays on that one line, and short.
TEST(StartMessages, TheLineNamesTheCause)
{
    const QTemporaryDir folder;
    QFile authority(folder.filePath("Xauthority"));
    ASSERT_TRUE(authority.open(QIODevice::WriteOnly) && authority.write(OneCookie()) > 0);
    authority.close();
    HelperProcess guarded("an Xvfb that wants a cookie");
    const QString guardedName = XServer::StartXvfb(guarded, { "-auth", authority.fileName(), "-noreset" });
    const std::string refused = guardedName.toStdString();
    const std::string lineBreak = ":1\nwayland-0";
    const std::string long5000(5000, 'x');
    const std::string notACompositor = "/tmp/.X11-unix/X" + X().DisplayName().mid(1).toStdString();
    const struct {
        const char* cause;
        std::vector<std::pair<const char*, const char*>> settings;
        std::string said;
    } cases[] = {
        { "an X server that refuses the program", { { "DISPLAY", refused.c_str() }, { "XAUTHORITY", "/nonexistent" } },
            "stickgame: the X server of the display '" + refused
                + "' refused the connection (Authorization required, but no authorization protocol specified); "
                  "the X authority cookie may be missing or stale (XAUTHORITY, or after sudo or su)\n" },
        { "a relative Wayland display and no runtime folder",
            { { "DISPLAY", nullptr }, { "WAYLAND_DISPLAY", "wayland-1" }, { "XDG_RUNTIME_DIR", nullptr } },
            "stickgame: cannot open the Wayland display 'wayland-1': XDG_RUNTIME_DIR, the folder it is looked for in, is not set\n" },
        { "a socket that is no compositor's", { { "DISPLAY", nullptr }, { "WAYLAND_DISPLAY", notACompositor.c_str() } },
            "stickgame: cannot open the Wayland display '" + notACompositor
                + "'; start it from a desktop session or under xvfb-run (packages xvfb and xauth)\n" },
        { "a line break in DISPLAY", { { "DISPLAY", lineBreak.c_str() } },
            "stickgame: cannot open the X display ':1\\nwayland-0'; start it from a desktop session or under xvfb-run (packages xvfb and xauth)\n" },
        { "a DISPLAY of 5000 characters", { { "DISPLAY", long5000.c_str() } },
            "stickgame: cannot open the X display '" + std::string(60, 'x')
                + "…'; start it from a desktop session or under xvfb-run (packages xvfb and xauth)\n" },
    };
    for (const auto& [cause, settings, said] : cases) {
        SCOPED_TRACE(cause);
        Started run(settings);
        ASSERT_TRUE(run.process.waitForFinished(kPatienceMs));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process.exitCode(), 2);
        EXPECT_EQ(run.Said(), said);
    }
}

// The program's own name, as it was started, is echoed as the environment is: escaped,
// on the one line.
TEST(StartMessages, TheProgramsNameStaysOnTheLine)
{
    const QTemporaryDir folder;
    const QString started = folder.filePath("stick\ngame\x1b[31m");
    ASSERT_TRUE(QFile::link(PROGRAMS_DIR "/stickgame/stickgame", started));
    QProcess run;
    QProcessEnvironment env = ProgramEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(name);
    run.setProcessEnvironment(env);
    run.start(started, QStringList {});
    ASSERT_TRUE(run.waitForFinished(5000));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_EQ(run.readAllStandardError().toStdString(),
        "stick\\ngame\\x1b[31m: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
        "start it from a desktop session or under xvfb-run (packages xvfb and xauth)\n");
}

// Started normally, the program keeps Qt's own warnings (a missing runtime folder, a
// platform tried first that gave up) from the user: nothing is said at all.
TEST(StartMessages, QtsWarningsStayHidden)
{
    const std::pair<const char*, const char*> cases[][2] = {
        { { "XDG_RUNTIME_DIR", nullptr }, { "QT_QPA_PLATFORM", nullptr } },
        { { "XDG_RUNTIME_DIR", nullptr }, { "QT_QPA_PLATFORM", "wayland;xcb" } },
    };
    for (const auto& settings : cases) {
        SCOPED_TRACE(settings[1].second ? settings[1].second : "no platform chosen");
        Started run({ settings[0], settings[1] });
        XWindow window = 0;
        ASSERT_TRUE(Eventually([&] { return (window = X().WindowOf(run.process.processId())) != 0; }))
            << run.Said();
        X().Close(window);
        ASSERT_TRUE(run.process.waitForFinished(kPatienceMs));
        EXPECT_EQ(run.process.exitCode(), 0);
        EXPECT_EQ(run.Said(), "");
    }
}

// Connections that take every client slot of an X server: it accepts them until it
// refuses one with its reason, as it refuses the next client.
struct EveryClientSlot {
    explicit EveryClientSlot(const QString& display);
    ~EveryClientSlot()
    {
        for (const int fd : taken)
            close(fd);
    }
    std::vector<int> taken;
};

EveryClientSlot::EveryClientSlot(const QString& display)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = "/tmp/.X11-unix/X" + display.mid(1).toLatin1();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The setup of X11 0, little-endian, without authorization.
    const char setup[12] = { 'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    for (int tries = 0; tries < 4096; ++tries) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        char status = 0;
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || write(fd, setup, sizeof setup) != sizeof setup || read(fd, &status, 1) != 1 || status != 1) {
            if (fd >= 0)
                close(fd);
            break;
        }
        taken.push_back(fd);
    }
}

// An X server with every client slot taken refuses the program with its reason, which
// is no matter of the authority cookie.
TEST(StartMessages, AFullXServerIsNamedSoWithoutAHintAtTheCookie)
{
    HelperProcess full("an Xvfb with few client slots");
    const QString name = XServer::StartXvfb(full, { "-maxclients", "64", "-noreset" });
    const EveryClientSlot occupied(name);
    ASSERT_GT(occupied.taken.size(), 0u);
    const std::string display = name.toStdString();
    const std::vector<std::pair<const char*, const char*>> settings { { "DISPLAY", display.c_str() } };
    Started plainQt(settings, PLAIN_QT_WINDOW);
    Started run(settings);
    ASSERT_TRUE(plainQt.process.waitForFinished(kPatienceMs) && run.process.waitForFinished(kPatienceMs));
    EXPECT_NE(plainQt.Said().find("Maximum number of clients reached"), std::string::npos);
    EXPECT_EQ(run.process.exitCode(), 2);
    EXPECT_EQ(run.Said(),
        "stickgame: the X server of the display '" + display
            + "' refused the connection (Maximum number of clients reached); it takes no more programs: end one of "
              "those on that display, then start this one again\n");
}

// A compositor's socket the user may not open (another user's session, after sudo or su)
// is named so, with the reason as a plain Qt program gives it: not as no compositor.
TEST(StartMessages, AWaylandSocketThatRefusesTheUserIsNamedSo)
{
    const QTemporaryDir runtime;
    const QString socket = runtime.filePath("wayland-0");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, qPrintable(socket), size_t(socket.toLocal8Bit().size()));
    ASSERT_TRUE(listening >= 0 && bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && listen(listening, 4) == 0);
    ASSERT_TRUE(QFile::setPermissions(socket, {}));
    const std::string folder = runtime.path().toStdString();
    const std::string x = X().DisplayName().toStdString();
    const std::string refused = "the Wayland socket '" + folder + "/wayland-0' refused access (Permission denied)";
    const struct {
        const char* desktop;
        std::vector<std::pair<const char*, const char*>> settings;
        std::string said;
    } cases[] = {
        { "a Wayland desktop", { { "DISPLAY", nullptr }, { "WAYLAND_DISPLAY", "wayland-0" } },
            "stickgame: cannot open the Wayland display 'wayland-0': " + refused
                + "; start it as the user whose desktop session it is\n" },
        { "Wayland chosen beside X", { { "QT_QPA_PLATFORM", "wayland" } },
            "stickgame: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: " + refused
                + "; unset QT_QPA_PLATFORM to use the X display '" + x + "'\n" },
    };
    for (const auto& [desktop, settings, said] : cases) {
        SCOPED_TRACE(desktop);
        std::vector<std::pair<const char*, const char*>> all = settings;
        // The reason in the words both read from the C library.
        all.insert(all.end(), { { "XDG_RUNTIME_DIR", folder.c_str() }, { "LC_ALL", "C.UTF-8" } });
        Started run(all, PROGRAMS_DIR "/stickgame/stickgame", true);
        all.push_back({ "QT_QPA_PLATFORM", "wayland" });
        Started plainQt(all, PLAIN_QT_WINDOW, true);
        ASSERT_TRUE(plainQt.process.waitForFinished(kPatienceMs) && run.process.waitForFinished(kPatienceMs));
        EXPECT_NE(plainQt.Said().find("Failed to create wl_display (Permission denied)"), std::string::npos) << plainQt.Said();
        EXPECT_EQ(run.process.exitCode(), 2);
        EXPECT_EQ(run.Said(), said);
    }
    close(listening);
}

}
