// SPDX-License-Identifier: MIT
#pragma once

// What the four floor programs share: plain Qt 6, no class library in between, set up
// with the same style, fonts, icon and translations as the programs, so a comparison
// shows the library's cost.
#include "SmallTicks.h"
#include "Form1Numbers.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QTranslator>
#include <QWidget>

#include <functional>

// The program's name gives the desktop entry and the window icon. The icon is embedded
// the cheapest way: drawn from the program's SVG at build time at the sizes a window
// carries, as bare pixels that Qt shows without decoding anything.
inline void SetUpLikeThePrograms(const char* program)
{
    QApplication::setStyle(new SmallTicks);
    QGuiApplication::setDesktopFileName(program);
    QGuiApplication::setApplicationName(program);
    QIcon icon;
    for (int size : { 16, 32, 64, 128 }) {
        const QResource pixels(QString(":/%1/%2.argb").arg(program).arg(size));
        icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
    // Qt's German texts, for the text boxes' menu.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// The face the programs draw, asked for by its installed name, as a plain program would.
inline QFont SansSerif(int pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    return font;
}

// The window, its outer frame standing where its layout says, as the programs' do.
inline void Place(QWidget& window)
{
    window.setWindowTitle(kStoredWindow.Caption());
    window.setFont(SansSerif(10));
    window.move(kStoredWindow.Corner());
    window.resize(kStoredWindow.Frame());
}

// A rectangle outlined in black and filled with a colour; reports presses.
class Figure : public QWidget {
public:
    Figure(QWidget* parent, QRect bounds, QColor fill)
        : QWidget(parent)
        , fill(fill)
    {
        setGeometry(bounds);
    }

    QColor fill;
    std::function<void(Figure&)> pressed;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), fill);
    }
    void mousePressEvent(QMouseEvent*) override
    {
        if (pressed)
            pressed(*this);
    }
};
