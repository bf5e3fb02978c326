// SPDX-License-Identifier: MIT
#include "ui/platform/XLossGuard.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>

namespace {

// What the handler reads, set before it is installed: a signal handler may use only
// what is async-signal-safe, so nothing here is made or freed while it runs.
char socketPath[sizeof(sockaddr_un::sun_path)];
size_t socketPathLength = 0;
char lostLine[512];
size_t lostLineLength = 0;
// The real error output, as the start-up's capture may hold fd 2 meanwhile.
int errorOutput = -1;
const int kCrashes[] = { SIGSEGV, SIGBUS };
struct sigaction previous[std::size(kCrashes)];

// Whether this process holds a socket to the display that the server has hung up.
bool DisplaySocketHungUp()
{
    for (int fd = 0; fd < 1024; ++fd) {
        struct stat status {};
        if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_un peer {};
        socklen_t size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sun_family != AF_UNIX
            || size <= offsetof(sockaddr_un, sun_path))
            continue;
        const char* name = peer.sun_path;
        size_t length = size - offsetof(sockaddr_un, sun_path);
        // An abstract address starts with a zero byte; a path ends with one.
        if (name[0] == '\0') {
            ++name;
            --length;
        } else {
            length = strnlen(name, length);
        }
        if (length != socketPathLength || std::memcmp(name, socketPath, length) != 0)
            continue;
        pollfd watched { fd, POLLRDHUP, 0 };
        if (poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return true;
    }
    return false;
}

void OnCrash(int signal)
{
    if (DisplaySocketHungUp()) {
        [[maybe_unused]] const ssize_t written = write(errorOutput, lostLine, lostLineLength);
        _exit(2);
    }
    // Any other crash: as it would have been without this handler.
    for (size_t i = 0; i < std::size(kCrashes); ++i) {
        if (kCrashes[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    }
    raise(signal);
}

}

XLossGuard::XLossGuard(const QByteArray& path, const QByteArray& line)
{
    if (path.isEmpty() || size_t(path.size()) >= sizeof socketPath || size_t(line.size()) > sizeof lostLine)
        return;
    std::memcpy(socketPath, path.constData(), size_t(path.size()));
    socketPathLength = size_t(path.size());
    std::memcpy(lostLine, line.constData(), size_t(line.size()));
    lostLineLength = size_t(line.size());
    errorOutput = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    struct sigaction action {};
    action.sa_handler = OnCrash;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kCrashes); ++i)
        sigaction(kCrashes[i], &action, &previous[i]);
}

XLossGuard::~XLossGuard()
{
    if (socketPathLength == 0)
        return;
    for (size_t i = 0; i < std::size(kCrashes); ++i)
        sigaction(kCrashes[i], &previous[i], nullptr);
    if (errorOutput >= 0)
        close(errorOutput);
    errorOutput = -1;
    socketPathLength = 0;
}
