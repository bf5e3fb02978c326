#pragma once

// What the four floor programs share: plain Qt 6, no class library in between, set up
// with the same style and fonts as the programs, so a comparison shows the library's cost.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

#include <functional>

// The program's name gives the desktop entry and the window icon, embedded as the
// program embeds it.
inline void SetUpLikeThePrograms(const char* program)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (!QFontDatabase::hasFamily("MS Sans Serif"))
        QFont::insertSubstitutions("MS Sans Serif", { "Liberation Sans", "Arimo", "DejaVu Sans" });
    QGuiApplication::setDesktopFileName(program);
    QGuiApplication::setApplicationName(program);
    QApplication::setWindowIcon(QIcon(QString(":/%1/%1.svg").arg(program)));
}

inline QFont SansSerif(int pixels)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    return font;
}

// A window whose outer frame stands at the given place, as the programs' do.
inline void Place(QWidget& window, const char* title, int left, int top, int width, int height)
{
    window.setWindowTitle(title);
    window.setFont(SansSerif(10));
    window.move(left, top);
    window.resize(width, height);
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
