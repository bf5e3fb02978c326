// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

// A display server of a test's own, which the test ends under the program on it.
class LosableDisplay {
public:
    virtual ~LosableDisplay() = default;
    // The environment a program starts in to show its window there.
    virtual QProcessEnvironment Environment() const = 0;
    // What else the program is given as it starts (descriptors it inherits, say).
    virtual void Prepare(QProcess& /*program*/) { }
    // Whether the window of the process with this id shows there.
    virtual bool Shows(qint64 pid) = 0;
    // Ends the server, as its crash or a restart of the desktop does.
    virtual void End() = 0;
    // How a message names it: "the X display ':5'".
    virtual QString Name() const = 0;
};

// A program (by name), on a display of its own that then ends under it: the program
// ends too, at once, with one line naming the display it lost and status 2.
void ExpectToSayWhenItsDisplayEnds(const char* program, LosableDisplay& display);
// So each of the programs, on a display of its own.
void ExpectEveryProgramToSayWhenItsDisplayEnds(const std::function<std::unique_ptr<LosableDisplay>()>& newDisplay);
