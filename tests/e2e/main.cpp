#include "Suite.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
XServer* server = nullptr;
AccessibilityBus* accessibility = nullptr;
}

AccessibilityBus& A11y()
{
    return *accessibility;
}

Accessible AccessibleWindow(const Program& program)
{
    std::optional<Accessible> window = accessibility->WindowOf(program.Pid());
    if (!window)
        throw std::runtime_error("the program published no accessible window");
    return *window;
}

XServer& X()
{
    return *server;
}

QProcessEnvironment ProgramEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    static const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    accessibility->AddTo(env);
    return env;
}

std::unique_ptr<Program> Start(const char* name, const std::vector<std::pair<QString, QString>>& settings)
{
    HelperProcess::CheckAll();
    const QString path = QString(PROGRAMS_DIR "/%1/%1").arg(name);
    QProcessEnvironment env = ProgramEnvironment();
    for (const auto& [key, value] : settings)
        env.insert(key, value);
    return std::make_unique<Program>(X(), path, env);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    XServer x;
    server = &x;
    AccessibilityBus bus;
    accessibility = &bus;
    return RUN_ALL_TESTS();
}
