// SPDX-License-Identifier: MIT
#include "StoredLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

// Reads a window's stored JSON layout once, at construction, into plain members; lookups by name
// then work on that copy. A file that cannot be opened throws, whereas JSON that does not parse or
// a key that is absent gives empty strings and zeros.
StoredLayout::StoredLayout(const QString& program, const QString& path)
    : program_(program)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    const QJsonObject window = QJsonDocument::fromJson(file.readAll()).object();
    caption_ = window.value("Caption").toString();
    frame_ = QSize(window.value("Width").toInt(), window.value("Height").toInt());
    corner_ = QPoint(window.value("Left").toInt(), window.value("Top").toInt());
    textHeight_ = window.value("TextHeight").toInt();
    const QJsonArray controls = window.value("controls").toArray();
    for (const QJsonValue value : controls) {
        const QJsonObject control = value.toObject();
        // The sign of Font Height is turned round: a stored -13 becomes 13 pixels, and a control
        // without a Font gives 0.
        controls_.push_back({ control.value("name").toString(), control.value("kind").toString(),
            QRect(control.value("Left").toInt(), control.value("Top").toInt(), control.value("Width").toInt(),
                control.value("Height").toInt()),
            control.value("Caption").toString(), -control.value("Font").toObject().value("Height").toInt() });
    }
}

const StoredLayout::Control& StoredLayout::operator[](const QString& name) const
{
    // Searched in stored order, so the first of two equal names wins. The reference returned
    // points into controls_.
    for (const Control& control : controls_) {
        if (control.name == name)
            return control;
    }
    throw std::runtime_error((program_ + "'s layout has no control " + name).toStdString());
}
