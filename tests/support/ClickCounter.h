// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Events.h"
#include "ui/core/Object.h"

// Counts the runs of a click handler, nested runs too, passing each on to it.
class ClickCounter : public TObject {
public:
    explicit ClickCounter(TNotifyEvent& event)
        : original_(event)
    {
        event = TNotifyEvent(this, &ClickCounter::Run);
    }
    int Runs() const { return runs_; }

private:
    void Run(TObject* sender)
    {
        ++runs_;
        original_(sender);
    }

    TNotifyEvent original_;
    int runs_ { 0 };
};
