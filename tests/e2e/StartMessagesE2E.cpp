// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <QTemporaryDir>

namespace {

// The program started as a user does, with some settings changed or removed
// (a value of nullptr removes it).
struct Started {
    QProcess process;

    explicit Started(std::initializer_list<std::pair<const char*, const char*>> settings)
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
        process.start(PROGRAMS_DIR "/stickgame/stickgame", QStringList {});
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
    };
    for (const auto& [platform, runtimeDir, reason] : cases) {
        SCOPED_TRACE(std::string(platform) + (runtimeDir ? " with" : " without") + " a runtime folder");
        Started run({ { "QT_QPA_PLATFORM", platform }, { "XDG_RUNTIME_DIR", runtimeDir } });
        ASSERT_TRUE(run.process.waitForFinished(5000));
        EXPECT_EQ(run.process.exitCode(), 2);
        const std::string said = run.Said();
        EXPECT_EQ(said.rfind("stickgame: the Qt platform '" + std::string(platform) + "' that QT_QPA_PLATFORM names could not start: " + reason, 0), 0u)
            << said;
        EXPECT_TRUE(said.ends_with(toX)) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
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
        ASSERT_TRUE(Eventually([&] { return (window = X().WindowOf(run.process.processId())) != 0; }, 10000))
            << run.Said();
        X().Close(window);
        ASSERT_TRUE(run.process.waitForFinished(5000));
        EXPECT_EQ(run.process.exitCode(), 0);
        EXPECT_EQ(run.Said(), "");
    }
}

}
