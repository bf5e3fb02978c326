#include "Suite.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
XServer* server = nullptr;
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
    return env;
}

std::unique_ptr<Program> Start(const char* name)
{
    const QString path = QString(PROGRAMS_DIR "/%1/%1").arg(name);
    return std::make_unique<Program>(X(), path, ProgramEnvironment());
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    XServer x;
    server = &x;
    return RUN_ALL_TESTS();
}
