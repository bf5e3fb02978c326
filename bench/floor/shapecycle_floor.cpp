// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("shapecycle");
    const StoredLayout layout("shapecycle");
    QWidget window;
    Place(window, layout);
    new Figure(&window, layout.Bounds("Shape1"), Qt::white);
    (new QPushButton(layout.Caption("Button1"), &window))->setGeometry(layout.Bounds("Button1"));
    window.show();
    return application.exec();
}
