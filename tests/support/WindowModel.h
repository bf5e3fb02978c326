// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

#include <stdexcept>
#include <vector>

// A program's window as its description has it: where the window and each control
// stand, their kinds and captions. Typed in each program's model, not read from its
// Form1.json, so that a wrong number in the file fails the layout test that holds the
// built window to the model; on Qt alone, so that the end-to-end suites use it too.
struct ModelledControl {
    QString name;
    // The class's name, "TButton".
    QString kind;
    // In the client area; a label sizes itself to its caption, so only its corner holds.
    QRect bounds;
    QString caption {};
};

struct WindowModel {
    QString caption;
    // The stored Left, Top, Width and Height: the outer frame on the screen.
    QRect frame;
    std::vector<ModelledControl> controls;

    // The control of this name; throws where the window has none.
    const ModelledControl& operator[](const QString& name) const
    {
        for (const ModelledControl& control : controls) {
            if (control.name == name)
                return control;
        }
        throw std::out_of_range(("the window \"" + caption + "\" has no control " + name).toStdString());
    }
};
