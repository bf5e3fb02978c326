// SPDX-License-Identifier: MIT
#pragma once

// The numbers both windows of many controls are built from: check boxes, buttons,
// labels and figures in turn, in rows across a window that shows them all, none
// overlapping another of its kind's: Qt paints overlapping siblings by recursing.
#include <QRect>
#include <QString>

#include <cstdlib>

namespace grid {

constexpr int kColumns = 125;
constexpr int kWindowWidth = 1260, kWindowHeight = 1000;

enum class Kind { CheckBox, Button, Label, Figure };

inline Kind KindOf(int i)
{
    return Kind(i % 4);
}

inline QRect Place(int i)
{
    return { 4 + i % kColumns * 10, 4 + i / kColumns * 12, 9, 11 };
}

inline const char* CaptionOf(Kind kind)
{
    return kind == Kind::CheckBox ? "B" : kind == Kind::Button ? "K" : "L";
}

// How many: the environment's CONTROLS.
inline int Count()
{
    return std::atoi(qgetenv("CONTROLS").constData());
}

}
