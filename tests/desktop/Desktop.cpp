// SPDX-License-Identifier: MIT
#include "Desktop.h"

#include "Eventually.h"

// Reads the pixel again on each poll until it matches exactly.
bool ProgramWindow::Shows(int x, int y, const QColor& colour)
{
    return Eventually([&] { return Pixel(x, y) == colour; });
}
