// SPDX-License-Identifier: MIT
#include "ui/platform/XLossGuard.h"

#include "ui/platform/HungUpSocket.h"

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iterator>

namespace {

// What the handler reads, set before it is installed: a signal handler may use only
// what is async-signal-safe, so nothing here is made or freed while it runs.
char socketPath[sizeof(sockaddr_un::sun_path)];
size_t socketPathLength = 0;
char lostLine[512];
size_t lostLineLength = 0;
// The real error output, as the start-up's capture may hold fd 2 meanwhile.
int errorOutput = -1;
int descriptorLimit = 0;
const int kCrashes[] = { SIGSEGV, SIGBUS };
struct sigaction previous[std::size(kCrashes)];

void OnCrash(int signal)
{
    if (HoldsAHungUpSocketTo(socketPath, socketPathLength, descriptorLimit)) {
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
    descriptorLimit = DescriptorLimit();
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
