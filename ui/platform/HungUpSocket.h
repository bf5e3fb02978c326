// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Whether this process holds a Unix socket whose peer listens at this path (in the file
// system, or in the abstract namespace) and has hung up. It looks at the descriptors
// below fdLimit and uses only calls that are async-signal-safe, so that a signal
// handler may ask too.
bool HoldsAHungUpSocketTo(const char* path, size_t length, int fdLimit);

// The descriptors' limit to look below: the process's own, at most 65536.
int DescriptorLimit();
