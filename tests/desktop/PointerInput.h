// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPoint>

// Real pointer input on a desktop, whichever way it reaches the programs: clicks and
// double clicks made of moves, presses and releases. A click is kept apart from the one
// before, so that two clicks on one spot never make a double click unasked; a double
// click is not, and right after a click there it goes on to a triple one, as a hand's would.
class PointerInput {
public:
    virtual ~PointerInput() = default;
    // It stands for one desktop's pointer, and remembers its last click.
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    virtual void MoveTo(QPoint screen) = 0;
    virtual void Press(int button) = 0;
    virtual void Release(int button) = 0;

    void Click(QPoint screen, int button = 1);
    void DoubleClick(QPoint screen, int button = 1);

protected:
    PointerInput() = default;

    // A press here now would make a double click of the last one: let its time pass.
    void SeparateFromLastClick(QPoint screen);
    // The buttons were last let go at this point, now.
    void NoteLastClick(QPoint screen);

private:
    QPoint lastClick_;
    QElapsedTimer sinceLastClick_;
};
