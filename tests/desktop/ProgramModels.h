// SPDX-License-Identifier: MIT
#pragma once

#include "WindowModel.h"

#include <QString>

// The model of one of the built programs by its name ("tipcard"), for the tests that run
// every program alike; throws for a name that is none of theirs.
const WindowModel& ModelOf(const QString& program);
