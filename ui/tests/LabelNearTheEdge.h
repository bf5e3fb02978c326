// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Form.h"
#include "ui/Label.h"

#include "GuiTest.h"

// A label at x 33 in a 16-pixel font on a shown window 192 pixels wide, which leaves it
// room up to 4 pixels inside the client area under a 4-pixel frame: 147 pixels.
struct LabelNearTheEdge {
    static constexpr int kRoom = 192 - 2 * 4 - 4 - 33;

    LabelNearTheEdge()
    {
        form.SetBounds(0, 0, 192, 300);
        label = new TLabel(&form);
        label->SetParent(&form);
        label->SetLeft(33);
        label->SetFont(TFont { "MS Sans Serif", -16 });
        gui::Show(form);
    }

    TForm form { nullptr };
    TLabel* label {};
};
