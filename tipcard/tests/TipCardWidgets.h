// SPDX-License-Identifier: MIT
#pragma once

#include "TipCardModel.h"

#include "tipcard/Form1.h"

// tipcard as its widgets hold it, headless.
namespace tipcard {

// The boxes ticked, in order, and the count's text.
Shown ShownBy(const TForm1& form);

}
