// SPDX-License-Identifier: MIT
#pragma once

#include "Colours.h"
#include "Eventually.h"
#include "NativeProgram.h"
#include "SuiteBus.h"
#include "Sway.h"

#include <gtest/gtest.h>

#include <memory>

// What every Wayland test shares: one compositor and one accessibility bus for the run.
Sway& Compositor();

// A built program or test program by its path under the build folder ("tipcard/tipcard").
QString Built(const QString& path);
// The environment of a Wayland desktop with no X server; with a screen reader, the
// programs publish their accessibility tree on the suite's bus.
enum class ScreenReader { On, Off };
QProcessEnvironment WaylandEnvironment(ScreenReader reader = ScreenReader::On);

// Starts one of the built programs by name, natively on the compositor.
std::unique_ptr<NativeProgram> StartNative(const char* name, ScreenReader reader = ScreenReader::On);

inline const char* const kPrograms[] = { "tipcard", "stickgame", "shapecycle", "clickswap" };

// The suite's compositor, as the scenarios shared with the X suite drive it.
class SwayDesktop : public Desktop {
public:
    std::unique_ptr<ProgramWindow> Start(const char* name) override { return StartNative(name); }
};
