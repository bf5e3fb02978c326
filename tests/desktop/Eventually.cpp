// SPDX-License-Identifier: MIT
#include "Eventually.h"

#include <QElapsedTimer>
#include <QThread>

// The condition is tested before the clock, so it runs at least once, even with a timeout of 0.
bool Eventually(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}
