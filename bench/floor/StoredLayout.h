// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QRect>
#include <QString>

#include <vector>

// A program's stored layout as a plain Qt program reads it: where its window and
// controls stand, so that the floor stands each widget where the program does.
class StoredLayout {
public:
    struct Control {
        QString name;
        QString kind;
        QRect bounds;
        QString caption;
        // The height in pixels of a face of its own (stored as a negative Font Height);
        // 0 where it has none.
        int fontPixels { 0 };
    };

    // The layout in the file at this path (a program's embedded one, as
    // ":/tipcard/Form1.json"), of the program named in messages.
    StoredLayout(const QString& program, const QString& path);

    // The control of this name; throws when the layout has none.
    const Control& operator[](const QString& name) const;
    const std::vector<Control>& Controls() const { return controls_; }
    // The window's stored Width and Height: its outer frame.
    QSize Frame() const { return frame_; }
    // The window's stored Left and Top: where the frame's corner stands on the screen.
    QPoint Corner() const { return corner_; }
    // The window's stored TextHeight, which nothing shown keeps.
    int TextHeight() const { return textHeight_; }
    // The window's title.
    QString Caption() const { return caption_; }

private:
    QString program_;
    QString caption_;
    QSize frame_;
    QPoint corner_;
    int textHeight_ { 0 };
    std::vector<Control> controls_;
};
