// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QLabel>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("stickgame");
    QWidget window;
    Place(window, "Stabduell", 758, 48, 192, 618);
    const int tops[] = { 85, 106, 128, 150, 171, 193, 214, 236, 257, 279, 300, 322, 343, 365 };
    for (int i = 0; i < 14; ++i) {
        auto* stick = new Figure(&window, QRect(26, tops[i], 98, i == 1 ? 13 : 12), Qt::white);
        stick->pressed = [](Figure& f) {
            f.fill = f.fill == Qt::red ? Qt::white : Qt::red;
            f.update();
        };
    }
    auto* count = new QLabel("14", &window);
    count->setFont(SansSerif(15));
    count->move(65, 59);
    count->adjustSize();
    auto* status = new QLabel("Sie ziehen", &window);
    status->setFont(SansSerif(16));
    status->move(33, 26);
    status->adjustSize();
    const char* captions[] = { "Nehmen", "Rechner", "Neu" };
    const int buttonTops[] = { 390, 416, 449 };
    for (int i = 0; i < 3; ++i)
        (new QPushButton(captions[i], &window))->setGeometry(46, buttonTops[i], 60, 20);
    window.show();
    return application.exec();
}
