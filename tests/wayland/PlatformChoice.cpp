// SPDX-License-Identifier: MIT
#include "ProgramModels.h"
#include "WaylandSuite.h"

#include "XServer.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

// Which desktop a program shows its window on, where the environment names an X
// server (on a Wayland desktop, Xwayland), a Wayland compositor, both or neither.

namespace {

enum class Shown { OnX, OnWayland };

struct Choice {
    const char* name;
    QStringList variables;  // NAME=value; "X" stands for the suite's X server
    Shown shown;
};

class PlatformChoice : public testing::Test {
protected:
    static void SetUpTestSuite() { x = new XServer; }
    static void TearDownTestSuite()
    {
        delete x;
        x = nullptr;
    }

    static QProcessEnvironment EnvironmentWith(const QStringList& variables)
    {
        QProcessEnvironment env = WaylandEnvironment(ScreenReader::Off);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        for (const QString& variable : variables) {
            const QString value = variable.section('=', 1);
            env.insert(variable.section('=', 0, 0), value == "X" ? x->DisplayName() : value);
        }
        return env;
    }

    static inline XServer* x = nullptr;
    static inline QTemporaryDir runtime;
};

// Only on an X server does a window stand where its layout puts it: with both, X wins;
// the user's own QT_QPA_PLATFORM wins over that; an X server named but not there
// leaves the compositor, without a word about it.
TEST_F(PlatformChoice, AnXServerFirstThenTheCompositorAndTheUsersChoiceAlways)
{
    const Choice choices[] = {
        { "an X server and a compositor", { "DISPLAY=X" }, Shown::OnX },
        { "the user's choice", { "DISPLAY=X", "QT_QPA_PLATFORM=wayland" }, Shown::OnWayland },
        { "an X server that is not there", { "DISPLAY=:4999" }, Shown::OnWayland },
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        QProcess game;
        game.setProcessEnvironment(EnvironmentWith(choice.variables));
        game.start(Built("stickgame/stickgame"), QStringList {});
        ASSERT_TRUE(game.waitForStarted());
        XWindow onX = 0;
        std::optional<QRect> onWayland;
        ASSERT_TRUE(Eventually(
            [&] {
                onX = x->WindowOf(game.processId());
                onWayland = Compositor().WindowOf(game.processId());
                return onX || onWayland;
            }))
            << "no window: " << game.readAllStandardError().toStdString();
        if (choice.shown == Shown::OnX) {
            ASSERT_TRUE(onX) << "it is on Wayland";
            EXPECT_EQ(x->Geometry(onX), ModelOf("stickgame").frame);
            x->Close(onX);
        } else {
            ASSERT_TRUE(onWayland) << "it is on X";
            Compositor().Command(QString("[pid=%1] kill").arg(game.processId()));
        }
        ASSERT_TRUE(game.waitForFinished(kPatienceMs)) << "the close did not end it";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_EQ(game.readAllStandardError(), "");
    }
}

// With no display to show the window on, one line says what was tried, and status 2.
TEST_F(PlatformChoice, WithoutADisplayOneLineNamesBothKinds)
{
    const std::pair<QStringList, const char*> cases[] = {
        { {}, "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "start it from a desktop session or under xvfb-run (packages xvfb and xauth)" },
        { { "WAYLAND_DISPLAY=/nonexistent/wayland-9" },
            "cannot open the Wayland display '/nonexistent/wayland-9'; start it from a desktop session or under xvfb-run (packages xvfb and xauth)" },
        { { "DISPLAY=:4999", "WAYLAND_DISPLAY=/nonexistent/wayland-9" },
            "cannot open the X display ':4999' or the Wayland display '/nonexistent/wayland-9'; "
            "start it from a desktop session or under xvfb-run (packages xvfb and xauth)" },
    };
    for (const auto& [variables, said] : cases) {
        SCOPED_TRACE(said);
        QProcessEnvironment env = EnvironmentWith(variables);
        if (!variables.join(' ').contains("WAYLAND_DISPLAY"))
            env.remove("WAYLAND_DISPLAY");
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(Built("stickgame/stickgame"), QStringList {});
        ASSERT_TRUE(game.waitForFinished(kPatienceMs));
        EXPECT_EQ(game.exitCode(), 2);
        EXPECT_EQ(game.readAllStandardError().toStdString(), std::string("stickgame: ") + said + "\n");
    }
}

// This Qt without its Wayland platform, as where qt6-wayland (only suggested) is not
// installed: programs copied beside a qt.conf whose plugin folder holds all of this
// Qt's plugins but the Wayland platforms. Qt looks for plugins in the installed folder
// even where QT_QPA_PLATFORM_PLUGIN_PATH names another.
class QtWithoutWayland {
public:
    QtWithoutWayland()
    {
        const QDir installed(QLibraryInfo::path(QLibraryInfo::PluginsPath));
        const QDir plugins(folder_.filePath("plugins"));
        EXPECT_TRUE(plugins.mkpath("platforms"));
        for (const QString& kind : installed.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (kind != "platforms") {
                EXPECT_TRUE(QFile::link(installed.filePath(kind), plugins.filePath(kind)));
            }
        }
        const QDir platforms(installed.filePath("platforms"));
        for (const QString& platform : platforms.entryList(QDir::Files)) {
            if (!platform.startsWith("libqwayland")) {
                EXPECT_TRUE(QFile::link(platforms.filePath(platform), plugins.filePath("platforms/" + platform)));
            }
        }
        QFile configuration(folder_.filePath("qt.conf"));
        EXPECT_TRUE(configuration.open(QIODevice::WriteOnly)
            && configuration.write("[Paths]\nPlugins=" + plugins.path().toLocal8Bit() + "\n") > 0);
    }

    // A copy of the program at this path, where it reads the qt.conf.
    QString Copy(const QString& program)
    {
        const QString copy = folder_.filePath(QFileInfo(program).fileName());
        EXPECT_TRUE(QFile::exists(copy) || QFile::copy(program, copy));
        return copy;
    }

private:
    QTemporaryDir folder_;
};

// Without Qt's Wayland platform, the line says that it is missing and which package
// brings it, on a Wayland desktop and where the user chose Wayland beside X; a plain
// Qt program says that it finds no platform "wayland".
TEST_F(PlatformChoice, AMissingWaylandPlatformIsNamedWithItsPackage)
{
    QtWithoutWayland qt;
    const std::pair<QStringList, std::string> cases[] = {
        { {}, "stickgame: cannot open the Wayland display '" + Compositor().Socket().toStdString()
                  + "': Qt's Wayland platform is not installed (package qt6-wayland)\n" },
        { { "DISPLAY=X", "QT_QPA_PLATFORM=wayland" },
            "stickgame: the Qt platform 'wayland' that QT_QPA_PLATFORM names could not start: Qt's Wayland platform is "
            "not installed (package qt6-wayland); unset QT_QPA_PLATFORM to use the X display '"
                + x->DisplayName().toStdString() + "'\n" },
    };
    for (const auto& [variables, said] : cases) {
        SCOPED_TRACE(said);
        QProcess plainQt;
        plainQt.setProcessEnvironment(EnvironmentWith(variables + QStringList { "QT_QPA_PLATFORM=wayland" }));
        plainQt.start(qt.Copy(PLAIN_QT_WINDOW), QStringList {});
        QProcess game;
        game.setProcessEnvironment(EnvironmentWith(variables));
        game.start(qt.Copy(Built("stickgame/stickgame")), QStringList {});
        ASSERT_TRUE(plainQt.waitForFinished(kPatienceMs) && game.waitForFinished(kPatienceMs));
        EXPECT_NE(plainQt.readAllStandardError().indexOf(R"(Could not find the Qt platform plugin "wayland")"), -1);
        EXPECT_EQ(game.exitCode(), 2);
        EXPECT_EQ(game.readAllStandardError().toStdString(), said);
    }
}

}
