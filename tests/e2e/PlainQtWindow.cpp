// SPDX-License-Identifier: MIT
// A window written directly against Qt, in the layouts' face: what a plain Qt program
// says on its way to the screen in a setting, to hold the programs against.
#include <QApplication>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QPushButton button("ändern");
    button.setFont(QFont("MS Sans Serif", 8));
    button.show();
    return application.exec();
}
