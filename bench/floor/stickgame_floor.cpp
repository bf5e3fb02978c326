// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QLabel>
#include <QPushButton>

// Builds the stickgame window in plain Qt from its stored layout: fourteen figures that turn red
// and back when pressed, two labels, and three buttons without handlers.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("stickgame");
    const StoredLayout layout = EmbeddedLayout("stickgame");
    QWidget window;
    Place(window, layout);
    for (int i = 1; i <= 14; ++i) {
        auto* stick = new Figure(&window, layout[QString("Shape%1").arg(i)].bounds, Qt::white);
        stick->pressed = [](Figure& f) {
            f.fill = f.fill == Qt::red ? Qt::white : Qt::red;
            f.update();
        };
    }
    for (const char* name : { "Label_Anzahl", "Label_Status" }) {
        auto* label = new QLabel(layout[name].caption, &window);
        label->setFont(SansSerif(layout[name].fontPixels));
        label->move(layout[name].bounds.topLeft());
        // The layout gives only the corner; the size comes from the text in the font set above, so
        // the font has to be set first.
        label->adjustSize();
    }
    for (const char* name : { "Button_Nehmen", "Button_Rechnerzug", "Button_Neu" })
        (new QPushButton(layout[name].caption, &window))->setGeometry(layout[name].bounds);
    window.show();
    return application.exec();
}
