// SPDX-License-Identifier: MIT
// A window of many controls written against Qt alone, from compiled-in numbers: the
// same widgets in the same places as the library's window, with the programs' style.
#include "Grid.h"
#include "floor/SmallTicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// A white rectangle outlined in black.
class Figure : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    }
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle(new SmallTicks);
    QWidget window;
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    window.setFont(font);
    window.resize(grid::kWindowWidth, grid::kWindowHeight);
    const int count = grid::Count();
    for (int i = 0; i < count; ++i) {
        const grid::Kind kind = grid::KindOf(i);
        const QString caption = grid::CaptionOf(kind);
        QWidget* widget = nullptr;
        switch (kind) {
        case grid::Kind::CheckBox: widget = new QCheckBox(caption, &window); break;
        case grid::Kind::Button: widget = new QPushButton(caption, &window); break;
        case grid::Kind::Label: widget = new QLabel(caption, &window); break;
        case grid::Kind::Figure: widget = new Figure(&window); break;
        }
        // The program looks its controls up by name; so may this one.
        widget->setObjectName(QString("Control%1").arg(i + 1));
        if (kind == grid::Kind::Label) {
            widget->move(grid::Place(i).topLeft());
            widget->adjustSize();
        } else {
            widget->setGeometry(grid::Place(i));
        }
    }
    window.show();
    return application.exec();
}
