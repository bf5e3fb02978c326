// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

// Shows shapecycle's window in plain Qt: one white figure and one button at their stored places,
// with no handler on either.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("shapecycle");
    QWidget window;
    Place(window);
    new Figure(&window, Stored("Shape1").Bounds(), Qt::white);
    (new QPushButton(Stored("Button1").Caption(), &window))->setGeometry(Stored("Button1").Bounds());
    window.show();
    return application.exec();
}
