// SPDX-License-Identifier: MIT
#include "ui/platform/DisplayConnection.h"

#include "ui/platform/HungUpSocket.h"
#include "ui/platform/LoadedFunction.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#else
#include <qpa/qplatformnativeinterface.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The compositor interface Qt bound while it connected, or nullptr.
void* QtsWaylandCompositor()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? static_cast<void*>(wayland->compositor()) : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration("compositor") : nullptr;
#endif
}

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

// The errno of a connection to this address, 0 where it connects.
int ConnectError(const sockaddr_un& address, socklen_t size)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    const int error = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 ? 0 : errno;
    close(fd);
    return error;
}

// The path of a local X display's socket ("/tmp/.X11-unix/X1"), or empty for another display.
bool AllDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray XSocketPath(const QByteArray& display)
{
    // Local displays only: ":1", ":1.0", "unix:1". Read by hand: a regular expression
    // here was compiled at every start, for one short name.
    QByteArrayView rest(display);
    if (rest.startsWith("unix"))
        rest = rest.sliced(4);
    if (!rest.startsWith(':'))
        return {};
    rest = rest.sliced(1);
    const qsizetype dot = rest.indexOf('.');
    const QByteArrayView number = dot < 0 ? rest : rest.first(dot);
    if (!AllDigits(number) || (dot >= 0 && !AllDigits(rest.sliced(dot + 1))))
        return {};
    return "/tmp/.X11-unix/X" + number.toByteArray();
}

// The address at this path, in the file system or, where abstract, in the abstract
// namespace (Xorg and Xvfb listen in both), and its size.
socklen_t SocketAddress(const QByteArray& path, bool abstract, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) + 1 >= sizeof address.sun_path)
        return 0;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.constData(), size_t(path.size()));
    return abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size()) : socklen_t(sizeof address);
}


}

// Afterwards Broken() reports false until Remember() has fetched a connection again.
void DisplayConnection::Forget()
{
    xConnection_ = nullptr;
    waylandDisplay_ = nullptr;
}

void DisplayConnection::WatchForTheFirstWindow()
{
    // An X connection is proved from the start; the watch would see every event of
    // every widget made before the first window shows.
    if (!xConnection_)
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
    const QByteArray path = XSocketPath(display);
    if (path.isEmpty())
        return false;
    sockaddr_un address;
    for (const bool abstract : { true, false }) {
        if (const socklen_t size = SocketAddress(path, abstract, address); size && ConnectError(address, size) == 0)
            return true;
    }
    return false;
}

bool DisplayConnection::XServerEndedAConnection(const QByteArray& display)
{
    const QByteArray path = XSocketPath(display);
    return !path.isEmpty() && HoldsAHungUpSocketTo(path.constData(), size_t(path.size()), DescriptorLimit());
}

bool DisplayConnection::WaylandWithoutCompositor()
{
    return qGuiApp && QGuiApplication::platformName().startsWith("wayland") && !QtsWaylandCompositor();
}

QByteArray DisplayConnection::XSocketPathOf(const QByteArray& display)
{
    return XSocketPath(display);
}

int DisplayConnection::SocketRefusal(const QByteArray& path)
{
    sockaddr_un address;
    const socklen_t size = SocketAddress(path, false, address);
    return size ? ConnectError(address, size) : ENAMETOOLONG;
}
