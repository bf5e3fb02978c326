// SPDX-License-Identifier: MIT
#include "ProgramModels.h"

#include "ClickSwapModel.h"
#include "ShapeCycleModel.h"
#include "StickGameModel.h"
#include "TipCardModel.h"

#include <stdexcept>

// Compares the name exactly, case included, with each built program's in turn and returns that
// program's window model; an unmatched name, the empty one too, throws std::invalid_argument
// quoting it.
const WindowModel& ModelOf(const QString& program)
{
    if (program == "tipcard")
        return tipcard::Window();
    if (program == "stickgame")
        return stickgame::Window();
    if (program == "shapecycle")
        return shapecycle::Window();
    if (program == "clickswap")
        return clickswap::Window();
    throw std::invalid_argument("no program " + program.toStdString());
}
