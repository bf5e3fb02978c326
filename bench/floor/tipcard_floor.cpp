// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds tipcard's window in plain Qt: a label, a check box for each stored TCheckBox, two buttons
// and two text boxes. The label is made first because the handler of each check box captures it.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("tipcard");
    QWidget window;
    Place(window);
    auto* count = new QLabel(Stored("Label1").Caption(), &window);
    count->move(Stored("Label1").Bounds().topLeft());
    count->adjustSize();
    for (const StoredControl& stored : kStoredControls) {
        if (stored.kind != "TCheckBox")
            continue;
        auto* box = new QCheckBox(stored.Caption(), &window);
        box->setGeometry(stored.Bounds());
        // The text is fixed, not a tally: ticking and clearing alike leave the label at 1.
        QObject::connect(box, &QCheckBox::toggled, count, [count] { count->setText("1"); });
    }
    for (const StoredControl& stored : { Stored("Button1"), Stored("Button2") })
        (new QPushButton(stored.Caption(), &window))->setGeometry(stored.Bounds());
    (new QPlainTextEdit(&window))->setGeometry(Stored("Memo1").Bounds());
    (new QPlainTextEdit("\n", &window))->setGeometry(Stored("Memo2").Bounds());
    window.show();
    return application.exec();
}
