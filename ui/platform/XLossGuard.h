// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// While Qt makes its X platform, an X server that ends the connection before Qt has
// read its replies can make Qt's platform read one that never came and crash without
// a word. For that while, a crash with this display's socket hung up ends the program
// as the loss of the display does later: its line on standard error and status 2. Any
// other crash stays the crash it is.
class XLossGuard {
public:
    // socketPath: the display's local socket ("/tmp/.X11-unix/X1"); line: what the
    // program then says, its line break included.
    XLossGuard(const QByteArray& socketPath, const QByteArray& line);
    ~XLossGuard();
    XLossGuard(const XLossGuard&) = delete;
    XLossGuard& operator=(const XLossGuard&) = delete;
};
