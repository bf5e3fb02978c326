// SPDX-License-Identifier: MIT
#include "CuttingXServer.h"
#include "DisplayLoss.h"
#include "Suite.h"

namespace {

// An Xvfb of the test's own, which can end without taking the suite's with it.
class OwnXServer : public LosableDisplay {
public:
    // -noreset: the test's own look for the window, its only other client, must not
    // reset the server when it disconnects.
    OwnXServer() { name_ = XServer::StartXvfb(xvfb_, { "-screen", "0", "1024x768x24", "-noreset" }); }

    QProcessEnvironment Environment() const override
    {
        QProcessEnvironment env = ProgramEnvironment();
        env.insert("DISPLAY", name_);
        return env;
    }
    bool Shows(qint64 pid) override { return XServer::ShowsWindowOf(name_, pid); }
    void End() override { xvfb_.Stop(); }
    QString Name() const override { return "the X display '" + name_ + "'"; }

private:
    HelperProcess xvfb_ { "a test's own Xvfb" };
    QString name_;
};

TEST(DisplayLoss, TheXServerEndingEndsEachProgramWithOneLine)
{
    ExpectEveryProgramToSayWhenItsDisplayEnds([] { return std::make_unique<OwnXServer>(); });
}

// How a program ended on a server that ended its connection as it started.
struct Ending {
    bool crashed { false };
    int status { 0 };
    std::string said;

    // Ended by a signal without a word, as where Qt's X platform reads a reply that
    // never came; not Qt's abort after its fatal message.
    bool CrashedSilently() const { return crashed && said.empty(); }
};

Ending StartOn(const QString& program, const CuttingXServer& server)
{
    QProcess started;
    QProcessEnvironment env = ProgramEnvironment();
    env.insert("DISPLAY", server.DisplayName());
    started.setProcessEnvironment(env);
    started.start(program, QStringList {});
    if (!started.waitForFinished(kPatienceMs)) {
        started.kill();
        started.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " still runs " << kPatienceMs / 1000 << " s after its connection ended";
    }
    return { started.exitStatus() == QProcess::CrashExit, started.exitCode(), started.readAllStandardError().toStdString() };
}

// However early the X server ends the connection, once it has accepted it: the
// connection was lost, as later, with the one line and status 2. A plain Qt program
// beside it says something, or, at some steps, crashes inside Qt's X platform without
// a word; the program is then no better (Qt's own fault), and no worse.
TEST(DisplayLoss, AnXServerEndingTheConnectionAsTheProgramStartsGivesTheSameLine)
{
    // The steps in all that the program asks before its window shows.
    int beforeTheWindow = 0;
    {
        CuttingXServer passing(X().DisplayName(), CuttingXServer::kNever);
        QProcess game;
        QProcessEnvironment env = ProgramEnvironment();
        env.insert("DISPLAY", passing.DisplayName());
        game.setProcessEnvironment(env);
        game.start(PROGRAMS_DIR "/stickgame/stickgame", QStringList {});
        ASSERT_TRUE(Eventually([&] { return X().WindowOf(game.processId()) != 0; })) << game.readAllStandardError().toStdString();
        beforeTheWindow = passing.Passed();
        game.kill();
        game.waitForFinished();
    }
    std::vector<int> steps { 0, 1, 2, 3, 4, 5 };
    for (int eighth = 1; eighth < 8; ++eighth)
        steps.push_back(beforeTheWindow * eighth / 8);
    int plainQtSpoke = 0;
    for (const int step : steps) {
        SCOPED_TRACE("ended after " + std::to_string(step) + " of " + std::to_string(beforeTheWindow) + " requests");
        const Ending plainQt = StartOn(PLAIN_QT_WINDOW, CuttingXServer(X().DisplayName(), step));
        const CuttingXServer server(X().DisplayName(), step);
        const Ending game = StartOn(PROGRAMS_DIR "/stickgame/stickgame", server);
        if (!plainQt.CrashedSilently()) {
            EXPECT_TRUE(plainQt.crashed || plainQt.status != 0);
            EXPECT_NE(plainQt.said, "") << "a plain Qt program said nothing";
            ++plainQtSpoke;
        }
        if (game.CrashedSilently() && plainQt.CrashedSilently())
            continue;
        ASSERT_FALSE(game.crashed) << "it crashed where a plain Qt program did not: " << game.said;
        EXPECT_EQ(game.status, 2);
        EXPECT_EQ(game.said, "stickgame: lost the connection to the X display '" + server.DisplayName().toStdString() + "'\n");
    }
    EXPECT_GE(plainQtSpoke, 6) << "the steps chosen are all where Qt crashes";
}

}
