// SPDX-License-Identifier: MIT
#include "ProgramModels.h"
#include "WaylandSuite.h"

// Each program natively on Wayland; each plays its main paths in its own folder.

namespace {

// The stored outer size holds: without server-side borders the window is all client area.
TEST(OnWayland, EachWindowHasItsStoredSize)
{
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const QSize size = ModelOf(name).frame.size();
        auto program = StartNative(name);
        EXPECT_EQ(program->Frame().size(), size);
        EXPECT_EQ(program->Close(), 0) << program->Ending().toStdString();
    }
}

}
