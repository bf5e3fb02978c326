// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QLabel>
#include <QPushButton>

// Builds stickgame's window from the compiled-in layout: a figure for each stored TShape, switched
// between white and red by a press, then two labels and three buttons without handlers.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("stickgame");
    QWidget window;
    Place(window);
    for (const StoredControl& stick : kStoredControls) {
        if (stick.kind != "TShape")
            continue;
        (new Figure(&window, stick.Bounds(), Qt::white))->pressed = [](Figure& f) {
            f.fill = f.fill == Qt::red ? Qt::white : Qt::red;
            f.update();
        };
    }
    for (const StoredControl& stored : { Stored("Label_Anzahl"), Stored("Label_Status") }) {
        auto* label = new QLabel(stored.Caption(), &window);
        label->setFont(SansSerif(stored.fontPixels));
        // Only the stored corner counts for a label. Its size comes from its text, so the font has
        // to be set before adjustSize.
        label->move(stored.Bounds().topLeft());
        label->adjustSize();
    }
    for (const StoredControl& stored : { Stored("Button_Nehmen"), Stored("Button_Rechnerzug"), Stored("Button_Neu") })
        (new QPushButton(stored.Caption(), &window))->setGeometry(stored.Bounds());
    window.show();
    return application.exec();
}
