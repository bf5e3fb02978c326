// SPDX-License-Identifier: MIT
#include "WaylandSuite.h"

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
                                 << (status == -1 ? "did not end within 5 s" : program->Ending().toStdString());
        }
    }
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
