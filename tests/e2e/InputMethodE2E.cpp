// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <QFile>

namespace {

// Whether the process has an input method's plugin loaded.
bool LoadsAnInputMethod(qint64 pid)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/platforminputcontexts/");
}

// Qt loads the input method the desktop names at every start; a window that takes no
// typed text has no use for it. The tip card's memos do, and keep it.
TEST(InputMethod, LoadedOnlyWhereAWindowTakesTypedText)
{
    const std::pair<const char*, bool> programs[] = {
        { "tipcard", true },
        { "stickgame", false },
        { "shapecycle", false },
        { "clickswap", false },
    };
    for (const auto& [name, typedText] : programs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Program> program = Start(name, { { "QT_IM_MODULE", "compose" } });
        EXPECT_EQ(LoadsAnInputMethod(program->Pid()), typedText);
        EXPECT_EQ(program->Close(), 0);
    }
}

}
