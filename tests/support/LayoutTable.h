// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/ShapeGeometry.h"

#include "WindowModel.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a window must show once built beyond where its controls stand and what they say
// (the program's model holds that): the window's colour, font and text height, and each
// control's tab order, font, states and contents, typed from the program's description
// as the model is, not read from its Form1.json.
namespace table {

struct Window {
    TColor color { clBtnFace };
    TFont font {};
    int textHeight { 13 };
};

struct Figure {
    TShapeType kind { stRectangle };
    TColor brush { clWhite };
    TColor pen { clBlack };
    int penWidth { 1 };
};

struct Control {
    QString name;
    // Unset for a control that never takes the focus.
    std::optional<int> tabOrder {};
    TFont font {};
    bool enabled { true };
    bool visible { true };
    std::optional<bool> checked {};
    std::optional<TAlignment> alignment {};
    std::optional<QStringList> lines {};
    std::optional<Figure> figure {};
};

// Checks the shown window against the model (its frame, caption, every control's kind,
// bounds and caption, and no control the model lacks) and the table (a row for each of
// the model's controls); `program` names the Form1.json whose numbers the window does
// not keep (a label's stored size, the text height), which are checked in the file.
void ExpectBuiltAsModelled(const TForm& form, const char* program, const WindowModel& model, const Window& window,
    const std::vector<Control>& controls);

}
