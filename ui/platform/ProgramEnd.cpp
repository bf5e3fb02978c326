// SPDX-License-Identifier: MIT
#include "ui/platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

void PassOn(QByteArrayView said)
{
    // An empty view may hold no buffer at all, which fwrite must not be given.
    if (!said.isEmpty())
        std::fwrite(said.data(), 1, size_t(said.size()), stderr);
}

void EndProgram(const QString& line, int status)
{
    if (!line.isEmpty())
        PassOn((line + '\n').toLocal8Bit());
    std::fflush(nullptr);
    std::_Exit(status);
}
