// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstdio>

// Holds what the process writes to its error output (libraries write there directly)
// in a temporary file, from construction to End(), which puts the real one back.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture() { End(); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // What was written meanwhile; empty once ended.
    QByteArray End();

private:
    std::FILE* captured_ { nullptr };
    int realError_ { -1 };
};
