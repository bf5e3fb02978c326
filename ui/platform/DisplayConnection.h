// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <atomic>

struct wl_display;
struct xcb_connection_t;

// The connection Qt keeps to the display the windows stand on, as Qt hands it out.
// When it breaks, Qt ends the program itself, silently (X) or with a line that names
// no display (Wayland); the warning it gives first is the moment to ask whether the
// connection broke.
class DisplayConnection : public QObject {
public:

    // Takes the connection Qt has opened, on the platform it runs on, once Qt hands it
    // out; once taken, later calls leave it.
    void Remember();

    // Lets go of the connection, which Qt is about to close.
    void Forget();

    // From now on, notes the first window the display shows, where that is what proves
    // the connection (after Remember).
    void WatchForTheFirstWindow();

    // Whether the connection taken has broken: the X client library saw an error, or
    // the Wayland client library did, or the compositor hung up.
    bool Broken() const;

    // Whether the connection has been seen to work: on X from the start, on Wayland once
    // a window has been shown, which proves that the other end speaks its protocol.
    bool Proved() const { return xConnection_ || shown_; }

    // Whether an X server listens on this display's local socket, whatever it answers.
    static bool XServerListens(const QByteArray& display);

    // Whether this process holds a connection to this display's local X server that the
    // server has ended. While Qt's platform is still being made, Qt hands out no
    // connection to ask; the socket it reads from tells.
    static bool XServerEndedAConnection(const QByteArray& display);
    // Whether Qt runs on a Wayland socket whose other end announced no compositor: a
    // socket of something else (an X server's), where Qt would fail at the first window.
    static bool WaylandWithoutCompositor();

    // The path of a local X display's socket ("/tmp/.X11-unix/X1"), or empty for another
    // display.
    static QByteArray XSocketPathOf(const QByteArray& display);

    // Why a connection to the Unix socket at this path fails (an errno), or 0 where it
    // connects.
    static int SocketRefusal(const QByteArray& path);

protected:
    // Watches for the first window the display shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The client libraries are the ones Qt's platform loaded; they are looked up, not
    // linked, so that a program on either needs nothing of the other.
    xcb_connection_t* xConnection_ { nullptr };
    int (*xConnectionHasError_)(xcb_connection_t*) { nullptr };
    wl_display* waylandDisplay_ { nullptr };
    int (*waylandDisplayGetError_)(wl_display*) { nullptr };
    int waylandSocket_ { -1 };
    // Set on the GUI thread, read by whichever thread of Qt's warns.
    std::atomic<bool> shown_ { false };
};
