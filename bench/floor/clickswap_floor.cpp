// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

// Stands clickswap's two buttons in a plain Qt window; a click on the first makes a white figure
// and disables that button, so no second figure can follow.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("clickswap");
    QWidget window;
    Place(window);
    auto* create = new QPushButton(Stored("Button1").Caption(), &window);
    create->setGeometry(Stored("Button1").Bounds());
    (new QPushButton(Stored("Button2").Caption(), &window))->setGeometry(Stored("Button2").Bounds());
    QObject::connect(create, &QPushButton::clicked, &window, [&window, create] {
        auto* figure = new Figure(&window, QRect(0, 0, 65, 65), Qt::white);
        figure->pressed = [](Figure& f) {
            // White is not blue, so the first press gives blue, the second red, the third blue
            // again.
            f.fill = f.fill == Qt::blue ? Qt::red : Qt::blue;
            f.update();
        };
        // A child added to a window already on show stays hidden until it is shown itself.
        figure->show();
        create->setEnabled(false);
    });
    window.show();
    return application.exec();
}
