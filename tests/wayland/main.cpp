// SPDX-License-Identifier: MIT
#include "WaylandSuite.h"

#include "SuiteMain.h"

namespace {
// Holds the run's one compositor, which main passes to RunAllTests; every program started here
// gets its socket through the environment.
RunWide<Sway> sway;
}

Sway& Compositor()
{
    return *sway;
}

QString Built(const QString& path)
{
    return PROGRAMS_DIR "/" + path;
}

QProcessEnvironment WaylandEnvironment(ScreenReader reader)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // WAYLAND_SOCKET must go because libwayland prefers it to WAYLAND_DISPLAY; an inherited
    // QT_QPA_PLATFORM could force Qt onto another platform.
    for (const char* name : { "DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET" })
        env.remove(name);
    env.insert("WAYLAND_DISPLAY", sway->Socket());
    // Removed for both readers, so an inherited value cannot switch accessibility on under
    // ScreenReader::Off.
    env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    if (reader == ScreenReader::On)
        A11y().AddTo(env);
    return env;
}

std::unique_ptr<NativeProgram> StartNative(const char* name, ScreenReader reader)
{
    HelperProcess::CheckAll();
    return std::make_unique<NativeProgram>(*sway, Built(QString("%1/%1").arg(name)), WaylandEnvironment(reader));
}

int main(int argc, char** argv)
{
    return RunAllTests(argc, argv, sway);
}
