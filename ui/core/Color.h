// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// 0x00BBGGRR, red in the low byte. Values with the high bit set name a colour of the
// desktop's scheme (0x80000000 plus its index), resolved from the current palette.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWhite = 0x00FFFFFF;

inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnText = 0x80000012;

constexpr bool IsSystemColor(TColor color) { return (color & 0x80000000u) != 0; }
