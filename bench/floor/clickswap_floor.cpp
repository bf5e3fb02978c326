// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QPushButton>

// Builds the clickswap window in plain Qt from its stored layout: the first button makes a white
// figure and greys itself, and presses recolour the figure.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("clickswap");
    const StoredLayout layout = EmbeddedLayout("clickswap");
    QWidget window;
    Place(window, layout);
    auto* create = new QPushButton(layout["Button1"].caption, &window);
    create->setGeometry(layout["Button1"].bounds);
    (new QPushButton(layout["Button2"].caption, &window))->setGeometry(layout["Button2"].bounds);
    QObject::connect(create, &QPushButton::clicked, &window, [&window, create] {
        auto* figure = new Figure(&window, QRect(0, 0, 65, 65), Qt::white);
        figure->pressed = [](Figure& f) {
            // White is not blue, so the first press gives blue, the second red, the third blue.
            f.fill = f.fill == Qt::blue ? Qt::red : Qt::blue;
            f.update();
        };
        // A child added to a window already shown stays hidden until it is shown itself.
        figure->show();
        create->setEnabled(false);
    });
    window.show();
    return application.exec();
}
