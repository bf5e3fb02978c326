// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Polls until the condition holds or two seconds have passed; says whether it held.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 2000);
