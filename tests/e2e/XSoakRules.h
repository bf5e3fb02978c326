// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "Program.h"
#include "WindowModel.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

// What the real-X soak knows of a program: where its controls stand (client coordinates),
// and how to read what it shows and check its rules; empty while they hold. Each
// program's are in its tests folder.
struct Rules {
    std::vector<QRect> controls;
    std::vector<QRect> memos;
    std::function<std::function<QString()>(Program&, const Accessible& window)> watch;
};

// The controls a user presses (all but the labels), and the memos among them, where the
// program's model places them.
Rules Places(const WindowModel& window);

Rules TipCardRules();
Rules StickGameRules();
Rules ShapeCycleRules();
Rules ClickSwapRules();
