// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/ShapeGeometry.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a window must show once built, typed from the program's description of it, not
// read from its Form1.json: a wrong number in the file fails the check as well as a
// reader that misplaces a right one.
namespace table {

struct Window {
    // Left, Top, Width and Height: the outer frame.
    QRect frame;
    QString caption;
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
    // As stored; a label sizes itself to its caption, so only its corner stands as stored.
    QRect bounds;
    std::optional<QString> caption {};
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

// Checks the shown window and every control of it against the table, and that it has
// no control the table lacks; `program` names the Form1.json whose numbers the window
// does not keep (a label's stored size, the text height), which are checked there.
void ExpectBuiltAsTabled(const TForm& form, const char* program, const Window& window,
    const std::vector<Control>& controls);

// Checks that the tests' own reading of the program's Form1.json, which tells the
// end-to-end suites and the soaks where to press, puts every control where the window has it.
void ExpectTestsReadTheLayoutAsBuilt(const TForm& form, const char* program);

}
