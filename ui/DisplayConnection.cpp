// SPDX-License-Identifier: MIT
#include "DisplayConnection.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The X connection and the X client library's own check of it. The library is the
// one Qt's platform loaded; it is looked up, not linked, so that a program that runs
// on Wayland needs nothing of X.
xcb_connection_t* xConnection = nullptr;
int (*xConnectionHasError)(xcb_connection_t*) = nullptr;
// The socket to the Wayland compositor.
int waylandSocket = -1;
std::atomic<bool> windowDrawn { false };

// The path of the socket Qt connected to for the Wayland display in the environment.
QByteArray WaylandSocketPath()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    return name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
}

// The open socket whose peer is bound to this path, or -1.
int SocketConnectedTo(const QByteArray& path)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        bool number = false;
        const int fd = QString::fromStdString(entry.path().filename().string()).toInt(&number);
        sockaddr_un peer {};
        socklen_t size = sizeof peer;
        if (number && getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sun_family == AF_UNIX
            && path == peer.sun_path)
            return fd;
    }
    return -1;
}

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

namespace DisplayConnection {

void Remember()
{
    if (xConnection || waylandSocket >= 0)
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb") {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (x11 && library) {
            xConnection = x11->connection();
            xConnectionHasError = reinterpret_cast<int (*)(xcb_connection_t*)>(dlsym(library, "xcb_connection_has_error"));
        }
        if (library)
            dlclose(library);
    } else if (platform.startsWith("wayland")) {
        waylandSocket = SocketConnectedTo(WaylandSocketPath());
    }
}

bool Broken()
{
    if (xConnection && xConnectionHasError)
        return xConnectionHasError(xConnection) != 0;
    if (waylandSocket < 0)
        return false;
    pollfd watched { waylandSocket, POLLRDHUP, 0 };
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

void NoteWindowDrawn()
{
    windowDrawn = true;
}

bool Proved()
{
    return xConnection || windowDrawn;
}

bool XServerListens(const QByteArray& display)
{
    // Local displays only: ":1", ":1.0", "unix:1".
    static const QRegularExpression local(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)");
    const QRegularExpressionMatch match = local.match(QString::fromLatin1(display));
    if (!match.hasMatch())
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Xorg and Xvfb listen in the abstract namespace as well as on the file.
    std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size()));
    if (Connects(address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())))
        return true;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return Connects(address, sizeof address);
}

}
