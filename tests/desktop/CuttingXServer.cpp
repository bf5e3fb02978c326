// SPDX-License-Identifier: MIT
#include "CuttingXServer.h"

#include <QByteArray>

#include <cstring>
#include <fcntl.h>
#include <list>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// X's own display numbers stay below; a lock file reserves one, as X servers do.
constexpr int kFirstNumber = 600;

QByteArray LockFile(int number)
{
    return "/tmp/.X" + QByteArray::number(number) + "-lock";
}

// An abstract name starts with a zero byte and is as long as the given size says, so the size must
// stop right after the path: counting the zeros behind it would make another name. A path in the
// file system ends at its zero byte and takes the whole structure. Either way the path has to fit
// sun_path.
sockaddr_un Address(const QByteArray& path, bool abstract, socklen_t& size)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.constData(), size_t(path.size()));
    size = abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size()) : socklen_t(sizeof address);
    return address;
}

// One program's connection, and the one made for it to the real server.
struct Connection {
    int program;
    int server;
    QByteArray unread;  // what the program sent that is not yet a whole request
    bool setUp { false };
    // Whole requests handed to the real server; the setup is not counted.
    int passed { 0 };
};

// Builds the value from its most significant byte down, so little-endian bytes are read from the
// back: 02 01 gives 258, or 513 as big-endian.
unsigned Number(const QByteArray& bytes, qsizetype at, int size, bool bigEndian)
{
    unsigned value = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = unsigned(static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]));
        value = (value << 8) | byte;
    }
    return value;
}

// The size of the first whole message in what the program sent (its setup, then its
// requests), or 0 while it is not all there.
qsizetype WholeMessage(const Connection& connection)
{
    const QByteArray& bytes = connection.unread;
    const bool bigEndian = !bytes.isEmpty() && bytes[0] == 'B';
    if (!connection.setUp) {
        if (bytes.size() < 12)
            return 0;
        const auto padded = [](unsigned n) { return qsizetype((n + 3) / 4 * 4); };
        // Twelve fixed bytes, then the authorization's name and data, each padded to a multiple of
        // four. A name of 18 bytes and data of 16 make 12 + 20 + 16 = 48.
        const qsizetype size = 12 + padded(Number(bytes, 6, 2, bigEndian)) + padded(Number(bytes, 8, 2, bigEndian));
        return bytes.size() >= size ? size : 0;
    }
    if (bytes.size() < 4)
        return 0;
    // Lengths count units of four bytes and include the request's header.
    qsizetype size = qsizetype(Number(bytes, 2, 2, bigEndian)) * 4;
    // BIG-REQUESTS: a length of 0 and the real one after it.
    if (size == 0) {
        if (bytes.size() < 8)
            return 0;
        size = qsizetype(Number(bytes, 4, 4, bigEndian)) * 4;
    }
    // A length below one unit counts as no message, so the caller's loop cannot spin on a message
    // of no size.
    return size >= 4 && bytes.size() >= size ? size : 0;
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    // write may take less than it was given, so the rest is offered again until all is gone or a
    // call fails.
    while (size > 0) {
        const ssize_t written = write(fd, data, size_t(size));
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

}

// From a display such as ":99.0" only the 99 is used, for the socket's path. The constructor
// reserves a number from 600 to 699, listens on it, and starts the thread last, since Run uses the
// listening socket and the pipe from its first round.
CuttingXServer::CuttingXServer(const QString& server, int passed)
    : serverSocket_("/tmp/.X11-unix/X" + server.mid(1).section('.', 0, 0))
    , cutAt_(passed)
{
    for (int number = kFirstNumber; number < kFirstNumber + 100 && listening_ < 0; ++number) {
        // O_EXCL makes checking and creating one step: if the file exists, the number is taken and
        // the next one is tried.
        const int lock = open(LockFile(number).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (lock < 0)
            continue;
        // X's lock files hold the process id right-aligned in ten characters and a newline.
        const QByteArray pid = QByteArray::number(getpid()).rightJustified(10) + '\n';
        const bool locked = WriteAll(lock, pid.constData(), pid.size());
        close(lock);
        // The abstract namespace only, where the client library looks first: no file to leave.
        socklen_t size;
        const sockaddr_un address = Address("/tmp/.X11-unix/X" + QByteArray::number(number), true, size);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (locked && fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 && listen(fd, 16) == 0) {
            listening_ = fd;
            number_ = number;
        } else {
            if (fd >= 0)
                close(fd);
            unlink(LockFile(number).constData());
        }
    }
    if (listening_ < 0 || pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot listen as an X server");
    thread_ = std::thread([this] { Run(); });
}

CuttingXServer::~CuttingXServer()
{
    const char stop = 0;
    // The byte in the pipe wakes poll and ends Run. The thread is joined before the descriptors it
    // polls are closed; had the byte not gone out, joining could wait for good.
    if (write(wake_[1], &stop, 1) == 1)
        thread_.join();
    else
        thread_.detach();
    close(wake_[0]);
    close(wake_[1]);
    close(listening_);
    unlink(LockFile(number_).constData());
}

// Relays between programs and the real server on one thread. What the server sends goes through as
// it comes; what a program sends is split into whole messages so that they can be counted, and the
// connection is cut at the limit.
void CuttingXServer::Run()
{
    std::list<Connection> connections;
    const auto end = [](Connection& connection) {
        close(connection.program);
        close(connection.server);
        // Only marks the connection as ended. Erasing it here would upset the loop that walks the
        // list alongside the poll entries, so that waits until the round is over.
        connection.program = connection.server = -1;
    };
    for (;;) {
        // Entry 0 is the wake pipe and entry 1 the listening socket; connection k, counted from 0,
        // has its program at 2 + 2k and its server at 3 + 2k. The loop below depends on this
        // order.
        std::vector<pollfd> watched { { wake_[0], POLLIN, 0 }, { listening_, POLLIN, 0 } };
        for (const Connection& connection : connections) {
            watched.push_back({ connection.program, POLLIN, 0 });
            watched.push_back({ connection.server, POLLIN, 0 });
        }
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched[0].revents)
            break;
        if (watched[1].revents & POLLIN) {
            const int program = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            socklen_t size;
            const sockaddr_un address = Address(serverSocket_.toLocal8Bit(), false, size);
            const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // A new connection goes to the end of the list and has no poll entries yet; the loop
            // below stops at the entries' end, so its turn comes in the next round.
            if (program >= 0 && server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&address), size) == 0)
                connections.push_back({ program, server, {} });
            else {
                close(program);
                close(server);
            }
        }
        auto connection = connections.begin();
        for (size_t i = 2; i < watched.size(); i += 2, ++connection) {
            char buffer[65536];
            if (watched[i + 1].revents) {
                const ssize_t got = read(connection->server, buffer, sizeof buffer);
                if (got <= 0 || !WriteAll(connection->program, buffer, got))
                    end(*connection);
            }
            if (connection->program < 0 || !watched[i].revents)
                continue;
            const ssize_t got = read(connection->program, buffer, sizeof buffer);
            if (got <= 0) {
                end(*connection);
                continue;
            }
            connection->unread.append(buffer, got);
            // One read can bring several requests or part of one. The whole ones are handled in
            // turn, and a remainder stays in unread for the next read.
            while (const qsizetype size = WholeMessage(*connection)) {
                // Tested before the request is sent on: with a limit of 3, the setup and three
                // requests reach the server, and the fourth ends both sides unsent.
                if (connection->setUp && connection->passed >= cutAt_) {
                    end(*connection);
                    break;
                }
                if (!WriteAll(connection->server, connection->unread.constData(), size)) {
                    end(*connection);
                    break;
                }
                connection->unread.remove(0, size);
                // setUp is still false for the setup itself, so that message is not counted.
                // mostPassed_ keeps the highest count that a single connection has reached, not a
                // sum.
                if (connection->setUp)
                    mostPassed_ = std::max(mostPassed_.load(), ++connection->passed);
                connection->setUp = true;
            }
        }
        connections.remove_if([](const Connection& connection) { return connection.program < 0; });
    }
    for (Connection& connection : connections)
        end(connection);
}
