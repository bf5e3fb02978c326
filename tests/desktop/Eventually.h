// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// How long a wait for something the suite set off may take before it counts as failed:
// long enough for a machine busy with other work, since a wait ends as soon as its
// condition holds and only a failure waits it out.
constexpr int kPatienceMs = 30000;

// Polls until the condition holds or kPatienceMs have passed; says whether it held.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);
