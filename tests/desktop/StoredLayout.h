// SPDX-License-Identifier: MIT
#pragma once

#include <QAnyStringView>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <vector>

// A program's stored layout as the tests read it, from the program's own Form1.json:
// where its controls stand in the client area, so that no test types a place again. On
// Qt's core module alone, so that the benchmark's plain-Qt floor reads it too.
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

    // The layout of "tipcard", "stickgame" and so on, read once and kept for the whole
    // run. The name is taken by value: a reference bound to a temporary name would read,
    // to the compiler, as a result that may dangle with it.
    static const StoredLayout& Of(QAnyStringView program);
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
