// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

// Shows the shapecycle window in plain Qt from its stored layout, with one white figure and one
// button, neither given a handler.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("shapecycle");
    const StoredLayout layout = EmbeddedLayout("shapecycle");
    QWidget window;
    Place(window, layout);
    new Figure(&window, layout["Shape1"].bounds, Qt::white);
    (new QPushButton(layout["Button1"].caption, &window))->setGeometry(layout["Button1"].bounds);
    window.show();
    return application.exec();
}
