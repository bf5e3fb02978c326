// SPDX-License-Identifier: MIT
#include "ui/platform/ErrorCapture.h"

#include <unistd.h>

// Redirects descriptor 2 itself, so direct writes are caught too, and keeps a duplicate for End()
// to restore; if any step fails, both members go back to their empty values and End() returns
// nothing.
ErrorCapture::ErrorCapture()
{
    std::fflush(stderr);
    captured_ = std::tmpfile();
    realError_ = captured_ ? dup(STDERR_FILENO) : -1;
    if (realError_ < 0 || dup2(fileno(captured_), STDERR_FILENO) < 0) {
        if (realError_ >= 0)
            close(realError_);
        if (captured_)
            std::fclose(captured_);
        captured_ = nullptr;
        realError_ = -1;
    }
}

QByteArray ErrorCapture::End()
{
    if (!captured_)
        return {};
    // Text still buffered must reach the file before the descriptor changes back.
    std::fflush(stderr);
    dup2(realError_, STDERR_FILENO);
    close(realError_);
    QByteArray output;
    std::rewind(captured_);
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, captured_)) > 0;)
        output.append(buffer, qsizetype(read));
    std::fclose(captured_);
    captured_ = nullptr;
    realError_ = -1;
    return output;
}
