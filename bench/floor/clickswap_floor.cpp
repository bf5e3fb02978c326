// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("clickswap");
    QWidget window;
    Place(window, "Form1", 215, 242, 275, 176);
    auto* create = new QPushButton("&Erzeuge", &window);
    create->setGeometry(130, 20, 61, 20);
    (new QPushButton("&Ändern", &window))->setGeometry(130, 59, 61, 20);
    QObject::connect(create, &QPushButton::clicked, &window, [&window, create] {
        auto* figure = new Figure(&window, QRect(0, 0, 65, 65), Qt::white);
        figure->pressed = [](Figure& f) {
            f.fill = f.fill == Qt::blue ? Qt::red : Qt::blue;
            f.update();
        };
        figure->show();
        create->setEnabled(false);
    });
    window.show();
    return application.exec();
}
