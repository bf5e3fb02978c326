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
    const StoredLayout layout("tipcard");
    QWidget window;
    Place(window, layout);
    auto* count = new QLabel(layout.Caption("Label1"), &window);
    count->move(layout.Bounds("Label1").topLeft());
    count->adjustSize();
    for (int n = 1; n <= 49; ++n) {
        const QString name = QString("CheckBox%1").arg(n);
        auto* box = new QCheckBox(layout.Caption(name), &window);
        box->setGeometry(layout.Bounds(name));
        QObject::connect(box, &QCheckBox::toggled, count, [count] { count->setText("1"); });
    }
    for (const char* name : { "Button1", "Button2" })
        (new QPushButton(layout.Caption(name), &window))->setGeometry(layout.Bounds(name));
    (new QPlainTextEdit(&window))->setGeometry(layout.Bounds("Memo1"));
    (new QPlainTextEdit("\n", &window))->setGeometry(layout.Bounds("Memo2"));
    window.show();
    return application.exec();
}
