// SPDX-License-Identifier: MIT
#pragma once

#include "StickGameModel.h"

#include "stickgame/Form1.h"

#include <ostream>

// stickgame as its widgets hold it, headless.
namespace stickgame {

// Each stick by its fill and whether it shows, the count and status texts, whether
// "Nehmen" and "Rechner" are enabled; whether "Neu" ran the widgets cannot tell.
Shown ShownBy(const TForm1& form);

// A reading in a test's failure.
void PrintTo(const Shown& shown, std::ostream* out);

}
