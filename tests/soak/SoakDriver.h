// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Form.h"

#include <QString>

#include <functional>
#include <random>

// Delivers random user actions to a window through Qt's event delivery, as a user's
// would arrive: presses of any button on a control or anywhere in the window, double
// clicks, Tab, space, Return, letters and umlauts with and without Alt, typing.
class SoakDriver {
public:
    SoakDriver(TForm& form, unsigned seed);

    // One random action; says what it did, for the report of a broken invariant.
    QString Act();
    // The control the last action pressed, or nullptr.
    TControl* Pressed() const { return pressed_; }

private:
    QString Press();
    QString Type();

    TForm& form_;
    std::mt19937 random_;
    TControl* pressed_ { nullptr };
};

// Runs the given number of actions, checking the invariant after each; returns the
// process exit status and prints the figures.
int RunSoak(const char* program, TForm& form, long actions, unsigned seed,
    const std::function<QString(const SoakDriver&, const QString& action)>& invariant);

// The start every soak program shares: headless, the action count and seed from the
// command line (seed drawn when none is given).
int SoakMain(int argc, char** argv, const std::function<int(long actions, unsigned seed)>& run);
