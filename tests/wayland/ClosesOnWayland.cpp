// SPDX-License-Identifier: MIT
#include "WaylandSuite.h"

#include <QFile>
#include <QTemporaryDir>

// Qt 6.4's Wayland client can hang in its teardown, under every compositor: each close
// must end the program, with status 0. The programs run as on most desktops, without a
// screen reader, and are closed as soon as they show; so left to Qt, about one close in
// twenty here would hang, and enough of them are made that one would.

namespace {

TEST(ClosesOnWayland, EveryCloseEndsTheProgramWithStatusZero)
{
    constexpr int kRounds = 24;
    for (int round = 1; round <= kRounds; ++round) {
        for (const char* name : kPrograms) {
            auto program = StartNative(name, ScreenReader::Off);
            const int status = program->Close();
            EXPECT_EQ(status, 0) << name << ", close " << round << " of " << kRounds << ": "
                                 << (status == -1 ? "did not end within " + std::to_string(kPatienceMs / 1000) + " s"
                                                 : program->Ending().toStdString());
        }
    }
}

// A program that crashes is told with its signal and the last words it wrote, inside the
// failure of the test that ran it: one failure in a long run must say what happened.
TEST(ClosesOnWayland, ACrashIsToldWithItsSignalAndItsErrorOutput)
{
    QTemporaryDir folder;
    const QString crashing = folder.filePath("crashing");
    QFile script(crashing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly)
        && script.write("#!/bin/sh\necho 'a warning first' >&2\n"
                        "echo \"crashing: wayland-client.c:230: wl_proxy_unref: Assertion failed.\" >&2\n"
                        "kill -ABRT $$\n")
            > 0);
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    ProgramProcess process;
    process.Start(crashing, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(process.ExitStatus(), -2);
    EXPECT_EQ(process.Ending(),
        "crashed (signal 6, Aborted); its error output ends:\n"
        "a warning first\n"
        "crashing: wayland-client.c:230: wl_proxy_unref: Assertion failed.");
}

// A window that cannot be built stops the program on Wayland too, with its one line
// and status 1, after Qt has connected.
TEST(ClosesOnWayland, ABrokenLayoutStopsWithOneLine)
{
    const QTemporaryDir runtime;
    QProcessEnvironment env = WaylandEnvironment(ScreenReader::Off);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    for (int run = 0; run < 4; ++run) {
        QProcess broken;
        broken.setProcessEnvironment(env);
        broken.start(Built("tests/startup/broken_window"), QStringList {});
        ASSERT_TRUE(broken.waitForFinished(kPatienceMs)) << "run " << run << ": it did not end within " << kPatienceMs / 1000 << " s";
        EXPECT_EQ(broken.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(broken.exitCode(), 1);
        EXPECT_EQ(broken.readAllStandardError(), ":/broken/Form1.json: Button1.Colr: TButton has no property 'Colr'\n");
    }
}

}
