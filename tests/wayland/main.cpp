#include "WaylandSuite.h"

#include <QCoreApplication>

namespace {
Sway* sway = nullptr;
AccessibilityBus* accessibility = nullptr;
}

Sway& Compositor()
{
    return *sway;
}

AccessibilityBus& A11y()
{
    return *accessibility;
}

QString Built(const QString& path)
{
    return PROGRAMS_DIR "/" + path;
}

QProcessEnvironment WaylandEnvironment(ScreenReader reader)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET" })
        env.remove(name);
    env.insert("WAYLAND_DISPLAY", sway->Socket());
    env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    if (reader == ScreenReader::On)
        accessibility->AddTo(env);
    return env;
}

std::unique_ptr<NativeProgram> StartNative(const char* name, ScreenReader reader)
{
    HelperProcess::CheckAll();
    return std::make_unique<NativeProgram>(*sway, Built(QString("%1/%1").arg(name)), WaylandEnvironment(reader));
}

Accessible AccessibleWindow(qint64 pid)
{
    std::optional<Accessible> window = accessibility->WindowOf(pid);
    if (!window)
        throw std::runtime_error("the program published no accessible window");
    return *window;
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    Sway compositor;
    sway = &compositor;
    AccessibilityBus bus;
    accessibility = &bus;
    return RUN_ALL_TESTS();
}
