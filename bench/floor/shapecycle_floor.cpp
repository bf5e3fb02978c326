// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("shapecycle");
    QWidget window;
    Place(window, "Form1", 259, 179, 160, 172);
    new Figure(&window, QRect(33, 7, 39, 46), Qt::white);
    (new QPushButton("ändern", &window))->setGeometry(22, 72, 61, 20);
    window.show();
    return application.exec();
}
