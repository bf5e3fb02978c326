// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// The program's error output is written here alone: what Qt and the libraries under it
// said, passed on, and the one line a failure ends the program with.

// Passes on, as it was said, what a user should see of what Qt or a library said.
void PassOn(QByteArrayView said);

// Ends the program at once with this line (none if empty) and status: the one way out
// of a failed start or a failed run, and of a run whose Qt teardown can hang. What is
// the program's is freed by then or the system's to free, as where Qt would end the
// program itself.
[[noreturn]] void EndProgram(const QString& line, int status);
