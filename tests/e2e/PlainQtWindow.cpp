// SPDX-License-Identifier: MIT
// A window written directly against Qt: what a plain Qt program says and draws on its
// way to the screen in a setting, to hold the programs against. It shows the stick
// game's first status line in the face the programs draw, asked for by its installed
// name, at that line's size.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont face("Liberation Sans");
    face.setPixelSize(16);
    QLabel label("Sie ziehen");
    label.setFont(face);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setContentsMargins(8, 8, 8, 8);
    label.show();
    return application.exec();
}
