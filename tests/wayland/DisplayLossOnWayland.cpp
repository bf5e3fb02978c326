// SPDX-License-Identifier: MIT
#include "DisplayLoss.h"
#include "WaylandSuite.h"

namespace {

// A sway of the test's own, which can end without taking the suite's with it.
class OwnSway : public LosableDisplay {
public:
    QProcessEnvironment Environment() const override
    {
        QProcessEnvironment env = WaylandEnvironment(ScreenReader::Off);
        env.insert("WAYLAND_DISPLAY", sway_.Socket());
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        return env;
    }
    bool Shows(qint64 pid) override { return sway_.WindowOf(pid).has_value(); }
    void End() override { sway_.End(); }
    QString Name() const override { return "the Wayland display '" + sway_.Socket() + "'"; }

private:
    Sway sway_;
    QTemporaryDir runtime_;
};

TEST(DisplayLoss, TheCompositorEndingEndsEachProgramWithOneLine)
{
    ExpectEveryProgramToSayWhenItsDisplayEnds([] { return std::make_unique<OwnSway>(); });
}

}
