// SPDX-License-Identifier: MIT
#include "ui/core/SysUtils.h"

#include <chrono>
#include <random>

namespace {

// One generator, made on first use, is shared by Randomize and Random. Until Randomize seeds it,
// its default seed gives the same sequence in every run.
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

}

QString IntToStr(int value)
{
    return QString::number(value);
}

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Generator().seed(std::mt19937::result_type(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

int Random(int range)
{
    // Keeps the distribution's bounds in order: a range of 0 would ask for 0 to -1.
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}
