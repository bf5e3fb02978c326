// SPDX-License-Identifier: MIT
#include "Suite.h"

#include "SuiteMain.h"

#include <QTemporaryDir>

namespace {
RunWide<XServer> server;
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
    // Static, so programs started later share the one directory, and it stays until the suite
    // ends.
    static const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    A11y().AddTo(env);
    return env;
}

std::unique_ptr<Program> Start(const char* name, const std::vector<std::pair<QString, QString>>& settings)
{
    HelperProcess::CheckAll();
    const QString path = QString(PROGRAMS_DIR "/%1/%1").arg(name);
    // A fresh copy for each program, so one test's settings do not reach the next. They are
    // inserted last and replace inherited variables of the same name.
    QProcessEnvironment env = ProgramEnvironment();
    for (const auto& [key, value] : settings)
        env.insert(key, value);
    return std::make_unique<Program>(X(), path, env);
}

int main(int argc, char** argv)
{
    return RunAllTests(argc, argv, server);
}
