// SPDX-License-Identifier: MIT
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

}
