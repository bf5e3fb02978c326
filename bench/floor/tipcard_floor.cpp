// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("tipcard");
    QWidget window;
    Place(window, "Zahlwahl1", 511, 258, 312, 410);
    const int tops[] = { 13, 26, 38, 51, 63, 76, 89, 102, 115, 127, 140, 152, 165, 178, 190, 203, 215, 228, 241, 254 };
    const int lefts[] = { 13, 59, 104 };
    auto* count = new QLabel("Label1", &window);
    count->move(52, 280);
    count->adjustSize();
    for (int n = 1; n <= 49; ++n) {
        auto* box = new QCheckBox(QString::number(n), &window);
        box->setGeometry(lefts[(n - 1) / 20], tops[(n - 1) % 20], 40, 14);
        QObject::connect(box, &QCheckBox::toggled, count, [count] { count->setText("1"); });
    }
    (new QPushButton("Tip abgeben", &window))->setGeometry(143, 13, 85, 20);
    (new QPushButton("Ziehung", &window))->setGeometry(143, 156, 85, 20);
    (new QPlainTextEdit(&window))->setGeometry(150, 46, 72, 98);
    (new QPlainTextEdit("\n", &window))->setGeometry(150, 182, 72, 98);
    window.show();
    return application.exec();
}
