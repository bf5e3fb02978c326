// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The plain decimal text of a number.
QString IntToStr(int value);

// Seeds the program's pseudo-random generator from the clock.
void Randomize();
// A pseudo-random integer drawn uniformly from 0..range-1.
int Random(int range);
