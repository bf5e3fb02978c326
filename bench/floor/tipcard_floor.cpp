// SPDX-License-Identifier: MIT
#include "Floor.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds the tipcard window in plain Qt from its stored layout: a label, 49 check boxes, two
// buttons without handlers and two text editors. The boxes all report to the one label.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetUpLikeThePrograms("tipcard");
    const StoredLayout layout = EmbeddedLayout("tipcard");
    QWidget window;
    Place(window, layout);
    auto* count = new QLabel(layout["Label1"].caption, &window);
    count->move(layout["Label1"].bounds.topLeft());
    count->adjustSize();
    for (int n = 1; n <= 49; ++n) {
        const QString name = QString("CheckBox%1").arg(n);
        auto* box = new QCheckBox(layout[name].caption, &window);
        box->setGeometry(layout[name].bounds);
        // No ticks are counted: ticking or clearing a box writes the same fixed text, so the label
        // reads 1 after any toggle.
        QObject::connect(box, &QCheckBox::toggled, count, [count] { count->setText("1"); });
    }
    for (const char* name : { "Button1", "Button2" })
        (new QPushButton(layout[name].caption, &window))->setGeometry(layout[name].bounds);
    (new QPlainTextEdit(&window))->setGeometry(layout["Memo1"].bounds);
    (new QPlainTextEdit("\n", &window))->setGeometry(layout["Memo2"].bounds);
    window.show();
    return application.exec();
}
