// SPDX-License-Identifier: MIT
#include "PointerInput.h"

#include <QThread>

void PointerInput::SeparateFromLastClick(QPoint screen)
{
    // A second click on the same spot within the double-click time would be a double
    // click: that time has to pass, there is nothing else to wait for.
    if ((screen - lastClick_).manhattanLength() < 10 && sinceLastClick_.isValid() && sinceLastClick_.elapsed() < 450)
        QThread::msleep(450 - sinceLastClick_.elapsed());
}

void PointerInput::NoteLastClick(QPoint screen)
{
    lastClick_ = screen;
    sinceLastClick_.start();
}

void PointerInput::Click(QPoint screen, int button)
{
    SeparateFromLastClick(screen);
    MoveTo(screen);
    Press(button);
    Release(button);
    NoteLastClick(screen);
}

void PointerInput::DoubleClick(QPoint screen, int button)
{
    MoveTo(screen);
    for (int i = 0; i < 2; ++i) {
        Press(button);
        Release(button);
    }
    NoteLastClick(screen);
}
