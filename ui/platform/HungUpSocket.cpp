// SPDX-License-Identifier: MIT
#include "ui/platform/HungUpSocket.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>

// Finds a connection by walking the descriptor numbers and comparing each Unix socket's peer
// address with the path, then polls the match without waiting. A match that is still alive doesn't
// end the search, as another may have hung up.
bool HoldsAHungUpSocketTo(const char* path, size_t length, int fdLimit)
{
    for (int fd = 0; fd < fdLimit; ++fd) {
        struct stat status {};
        if (fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_un peer {};
        socklen_t size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sun_family != AF_UNIX
            || size <= offsetof(sockaddr_un, sun_path))
            continue;
        const char* name = peer.sun_path;
        // For an abstract "/tmp/.X11-unix/X1" this is 18: the zero byte and 17 characters, 17 once
        // the zero is skipped.
        size_t named = size - offsetof(sockaddr_un, sun_path);
        // An abstract address starts with a zero byte; a path ends with one.
        if (name[0] == '\0') {
            ++name;
            --named;
        } else {
            named = strnlen(name, named);
        }
        if (named != length || std::memcmp(name, path, length) != 0)
            continue;
        pollfd watched { fd, POLLRDHUP, 0 };
        if (poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)))
            return true;
    }
    return false;
}

// The cap bounds the walk above where the limit is huge, unlimited or unreadable.
int DescriptorLimit()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 65536;
    return int(std::min<rlim_t>(limit.rlim_cur, 65536));
}
