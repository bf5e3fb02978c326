// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

// Colours as the screen shows them.
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kLime(0, 255, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kBlack(0, 0, 0);
