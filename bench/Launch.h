// SPDX-License-Identifier: MIT
#pragma once

// A program started on the private X server and watched from outside: its first frame,
// its CPU time and peak memory, and its instructions under callgrind.
#include "XServer.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <utility>

// CPU time of every thread of the process, in milliseconds, from the scheduler's
// nanosecond counters.
double CpuMs(qint64 pid);
// The process's peak resident memory (VmHWM), in MiB.
double PeakMiB(qint64 pid);
// The environment of a program on the server: the display, and Qt left to choose X.
QProcessEnvironment OnTheServer(const XServer& x);
// The program's window and its client area once its first frame is on the screen.
std::pair<XWindow, QRect> WaitForFirstFrame(XServer& x, qint64 pid, const QString& path, int timeoutMs);
// Waits until the process idles: less than a millisecond of CPU in each of two quarters
// of a second in a row (one alone could be a busy machine's).
void WaitUntilIdle(qint64 pid);
// Instructions from exec until the window stands painted and the program waits for
// input, counted by callgrind; unlike times they repeat to a fraction of a per cent.
double Instructions(XServer& x, const QString& path, const QProcessEnvironment& environment);
inline double Instructions(XServer& x, const QString& path)
{
    return Instructions(x, path, OnTheServer(x));
}
