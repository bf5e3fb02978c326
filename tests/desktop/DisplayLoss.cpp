// SPDX-License-Identifier: MIT
#include "DisplayLoss.h"

#include "Eventually.h"

#include <gtest/gtest.h>

// Runs a program on a display, ends that display once the window shows, and checks the program's
// exit and error output; the second function repeats this for four programs.
void ExpectToSayWhenItsDisplayEnds(const char* name, LosableDisplay& display)
{
    QProcess program;
    program.setProcessEnvironment(display.Environment());
    display.Prepare(program);
    program.start(QString(PROGRAMS_DIR "/%1/%1").arg(name), QStringList {});
    ASSERT_TRUE(Eventually([&] { return display.Shows(program.processId()); }))
        << program.readAllStandardError().toStdString();
    display.End();
    ASSERT_TRUE(program.waitForFinished(kPatienceMs)) << "it still runs " << kPatienceMs / 1000 << " s after its display ended";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it crashed";
    EXPECT_EQ(program.exitCode(), 2);
    // The whole error output is compared, so even one extra warning line fails the test.
    EXPECT_EQ(program.readAllStandardError().toStdString(),
        QString("%1: lost the connection to %2\n").arg(name, display.Name()).toStdString());
}

void ExpectEveryProgramToSayWhenItsDisplayEnds(const std::function<std::unique_ptr<LosableDisplay>()>& newDisplay)
{
    for (const char* name : { "tipcard", "stickgame", "shapecycle", "clickswap" }) {
        SCOPED_TRACE(name);
        // The temporary display lives until the call returns, so each program gets a fresh one.
        ExpectToSayWhenItsDisplayEnds(name, *newDisplay());
    }
}
