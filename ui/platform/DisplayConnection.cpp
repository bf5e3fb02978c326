// SPDX-License-Identifier: MIT
#include "DisplayConnection.h"

#include "LoadedFunction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#else
#include <qpa/qplatformnativeinterface.h>
#endif

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Gives nullptr when Qt does not run on Wayland. The display belongs to Qt and must not be closed
// here.
wl_display* QtsWaylandDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
#endif
}

// Only tests whether something accepts the connection: the descriptor is closed at once, whatever
// the outcome.
bool Connects(const sockaddr_un& address, socklen_t size)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    close(fd);
    return connected;
}

}

// Afterwards Broken() reports false until Remember() has fetched a connection again.
void DisplayConnection::Forget()
{
    xConnection_ = nullptr;
    waylandDisplay_ = nullptr;
}

// A filter on the application object sees the events of every object in its thread, so no window
// has to exist yet. The application itself must.
void DisplayConnection::WatchForTheFirstWindow()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// Does nothing once a connection is held or while there is no application. A handle is stored only
// if the library functions that go with it were found, so Broken() can call them after testing the
// handle alone.
void DisplayConnection::Remember()
{
    if (xConnection_ || waylandDisplay_ || !qGuiApp)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb") {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xConnectionHasError_ = LoadedFunction<int(xcb_connection_t*)>("libxcb.so.1", "xcb_connection_has_error");
        if (x11 && xConnectionHasError_)
            xConnection_ = x11->connection();
    } else if (platform.startsWith("wayland")) {
        waylandDisplayGetError_ = LoadedFunction<int(wl_display*)>("libwayland-client.so.0", "wl_display_get_error");
        auto* getFd = LoadedFunction<int(wl_display*)>("libwayland-client.so.0", "wl_display_get_fd");
        // The display is fetched last, after both functions are known, so a missing function
        // leaves waylandDisplay_ null.
        if (waylandDisplayGetError_ && getFd && (waylandDisplay_ = QtsWaylandDisplay()))
            waylandSocket_ = getFd(waylandDisplay_);
    }
}

bool DisplayConnection::Broken() const
{
    if (xConnection_)
        return xConnectionHasError_(xConnection_) != 0;
    if (!waylandDisplay_)
        return false;
    if (waylandDisplayGetError_(waylandDisplay_) != 0)
        return true;
    // Qt's event thread may warn about the hang-up before the client library has read it.
    pollfd watched { waylandSocket_, POLLRDHUP, 0 };
    // The timeout of 0 makes poll return at once. POLLRDHUP has to be asked for, while the other
    // three conditions are reported without asking.
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

bool DisplayConnection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        const auto* window = qobject_cast<const QWindow*>(watched);
        // An expose event also arrives when a window stops being visible, so the event alone does
        // not prove that one is shown.
        if (window && window->isExposed()) {
            shown_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }
    // Returning false lets every event go on to its receiver; the filter only watches.
    return false;
}

bool DisplayConnection::XServerListens(const QByteArray& display)
{
    // Local displays only: ":1", ":1.0", "unix:1".
    static const QRegularExpression local(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)");
    // ":1.0" captures "1", which leads to "/tmp/.X11-unix/X1". A display with a host name, such as
    // "host:1", does not match and gives false.
    const QRegularExpressionMatch match = local.match(QString::fromLatin1(display));
    if (!match.hasMatch())
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Xorg and Xvfb listen in the abstract namespace as well as on the file.
    std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
    // An abstract name starts with a zero byte and has no terminator, so the size must count
    // exactly that byte and the path. Passing the whole structure would make its trailing zeros
    // part of the name.
    if (Connects(address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())))
        return true;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return Connects(address, sizeof address);
}
