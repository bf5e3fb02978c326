// SPDX-License-Identifier: MIT
#include "StickGameReadings.h"

#include "Colours.h"

namespace stickgame {

// Turns the game into one letter per stick in two ways: SticksShown samples pixels of a grab,
// ScreenReading asks the accessible controls it collected when constructed. Read needs both
// labels, as at() throws without them; Lacking tells whether they were found.
QString SticksShown(const QImage& client)
{
    QString sticks;
    for (int i = 1; i <= 14; ++i) {
        const QColor centre = client.pixelColor(Stick(i));
        const QColor edge = client.pixelColor(Stick(i).x(), StickBounds(i).top());
        // The outline decides first: without a black top edge the stick is taken, whatever colour
        // lies at its centre.
        sticks += edge != kBlack ? '-' : centre == kRed ? 'x' : centre == kWhite ? 'o' : '?';
    }
    return sticks;
}

ScreenReading::ScreenReading(const Accessible& window)
    : sticks_(window.ChildrenWithRole("graphic"))
    , labels_(window.ChildrenWithRole("label"))
{
    for (const Accessible& button : window.ChildrenWithRole("push button")) {
        if (button.Name() == "Nehmen")
            take_ = button;
        else if (button.Name() == "Rechner")
            computer_ = button;
    }
}

QString ScreenReading::Lacking() const
{
    if (sticks_.size() != 14 || labels_.size() != 2 || !take_ || !computer_)
        return QString("the window has %1 sticks, %2 labels, %3\"Nehmen\" and %4\"Rechner\"")
            .arg(sticks_.size())
            .arg(labels_.size())
            .arg(take_ ? "" : "no ")
            .arg(computer_ ? "" : "no ");
    return {};
}

Shown ScreenReading::Read() const
{
    Shown shown;
    for (const Accessible& stick : sticks_) {
        const QString said = stick.Description();
        // The description is tested before visibility, so a hidden stick with an unknown fill
        // reads '?', not '-'.
        shown.sticks += said != "weiß" && said != "rot, markiert" ? '?'
            : !stick.Is(State::Showing)                           ? '-'
            : said == "weiß"                                      ? 'o'
                                                                  : 'x';
    }
    shown.count = labels_.at(0).Name();
    shown.status = labels_.at(1).Name();
    // A button that was not found reads as greyed.
    shown.take = take_ && take_->Is(State::Enabled);
    shown.computer = computer_ && computer_->Is(State::Enabled);
    return shown;
}

}
