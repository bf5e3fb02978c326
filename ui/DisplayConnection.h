// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The connection Qt keeps to the display the windows stand on. When it breaks, Qt ends
// the program itself, silently (X) or with a line that names no display (Wayland); the
// warning it gives first is the moment to ask whether the connection broke.
namespace DisplayConnection {

// Notes the connection Qt has just opened, on the platform it runs on; once one is
// noted, later calls leave it.
void Remember();

// Whether the connection noted has broken: the X client library saw an error, or the
// compositor hung up the Wayland socket.
bool Broken();

// Notes that a window has been drawn on the display, which proves that the other end
// speaks its protocol: a Wayland connection is only tried out once Qt has started.
void NoteWindowDrawn();
// Whether the connection has been seen to work: on X from the start, on Wayland once a
// window has been drawn.
bool Proved();

// Whether an X server listens on this display's local socket, whatever it answers.
bool XServerListens(const QByteArray& display);

}
