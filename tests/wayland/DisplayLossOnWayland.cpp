// SPDX-License-Identifier: MIT
#include "DisplayLoss.h"
#include "Eventually.h"
#include "WaylandSuite.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How the program is told where the compositor is, and what it inherits besides.
enum class Way {
    AbsoluteSocket,
    RuntimeFolderWithTrailingSlash,
    RuntimeFolderThroughSymlink,
    DoubledSlash,
    HandedOverSocket,    // WAYLAND_SOCKET: a connection made for it
    InheritedSecond,     // a second connection to the compositor, at a lower descriptor
    InheritedHungUp,     // a connection to it that the compositor has hung up
};

// A connection to the compositor at this socket, made here; -1 where it fails.
int Connect(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return fd < 0 ? -1 : (close(fd), -1);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends the compositor a request no object has (opcode 99 of wl_display): it answers
// with a protocol error and hangs up. True once it has.
bool MakeItHangUp(int fd)
{
    const quint32 request[] = { 1, (8u << 16) | 99 };
    if (write(fd, request, sizeof request) != sizeof request)
        return false;
    char answer[256];
    for (;;) {
        pollfd watched { fd, POLLIN, 0 };
        if (poll(&watched, 1, 5000) <= 0)
            return false;
        const ssize_t got = read(fd, answer, sizeof answer);
        if (got <= 0)
            return got == 0 || errno == ECONNRESET;
    }
}

// A sway of the test's own, which can end without taking the suite's with it.
class OwnSway : public LosableDisplay {
public:
    explicit OwnSway(Way way = Way::AbsoluteSocket)
        : way_(way)
    {
        const QFileInfo socket(sway_.Socket());
        if (way == Way::RuntimeFolderWithTrailingSlash || way == Way::RuntimeFolderThroughSymlink) {
            display_ = socket.fileName();
            runtime_ = socket.path() + '/';
            if (way == Way::RuntimeFolderThroughSymlink) {
                runtime_ = ownRuntime_.filePath("runtime");
                EXPECT_TRUE(QFile::link(socket.path(), runtime_));
            }
        } else if (way == Way::DoubledSlash) {
            display_ = socket.path() + "//" + socket.fileName();
        }
        if (way == Way::HandedOverSocket || way == Way::InheritedSecond || way == Way::InheritedHungUp) {
            inherited_ = Connect(sway_.Socket());
            EXPECT_GE(inherited_, 0) << "cannot connect to sway";
            if (way == Way::InheritedHungUp) {
                EXPECT_TRUE(MakeItHangUp(inherited_)) << "sway kept the connection";
            }
        }
    }
    ~OwnSway() override
    {
        if (inherited_ >= 0)
            close(inherited_);
    }

    QProcessEnvironment Environment() const override
    {
        QProcessEnvironment env = WaylandEnvironment(ScreenReader::Off);
        env.insert("WAYLAND_DISPLAY", display_);
        env.insert("XDG_RUNTIME_DIR", runtime_);
        // Qt warns as it starts that there is no shell integration of the first name: the
        // moment a program that watched the wrong connection would think its own broken.
        if (way_ == Way::InheritedHungUp)
            env.insert("QT_WAYLAND_SHELL_INTEGRATION", "none-such;xdg-shell");
        if (way_ == Way::HandedOverSocket)
            env.insert("WAYLAND_SOCKET", QString::number(kInherited));
        return env;
    }
    // The connection made here becomes the program's descriptor 3, below any it opens.
    void Prepare(QProcess& program) override
    {
        if (inherited_ < 0)
            return;
        program.setChildProcessModifier([fd = inherited_] { dup2(fd, kInherited); });
    }
    // sway knows a client by the process that made its connection: a connection handed
    // over was made here.
    bool Shows(qint64 pid) override
    {
        return sway_.WindowOf(way_ == Way::HandedOverSocket ? QCoreApplication::applicationPid() : pid).has_value();
    }
    void End() override { sway_.End(); }
    QString Name() const override { return "the Wayland display '" + display_ + "'"; }

private:
    static constexpr int kInherited = 3;
    Way way_;
    Sway sway_;
    QTemporaryDir ownRuntime_;
    QString display_ { sway_.Socket() };
    QString runtime_ { ownRuntime_.path() };
    int inherited_ { -1 };
};

TEST(DisplayLoss, TheCompositorEndingEndsEachProgramWithOneLine)
{
    ExpectEveryProgramToSayWhenItsDisplayEnds([] { return std::make_unique<OwnSway>(); });
}

// How a plain Qt program fared on a compositor that then ended: whether its window
// showed, and how it ended.
struct PlainQtEnding {
    bool shown { false };
    bool ended { false };
    int status { 0 };
    std::string said;
};

PlainQtEnding PlainQtLosesItsDisplay(LosableDisplay& display)
{
    QProcess plain;
    // Told to take Wayland, as a Wayland session tells it; the programs pick it themselves.
    QProcessEnvironment env = display.Environment();
    env.insert("QT_QPA_PLATFORM", "wayland");
    plain.setProcessEnvironment(env);
    display.Prepare(plain);
    plain.start(PLAIN_QT_WINDOW, QStringList {});
    PlainQtEnding ending;
    Eventually([&] { return (ending.shown = display.Shows(plain.processId())) || plain.waitForFinished(0); });
    display.End();
    ending.ended = plain.waitForFinished(kPatienceMs) && plain.exitStatus() == QProcess::NormalExit;
    if (plain.state() != QProcess::NotRunning) {
        plain.kill();
        plain.waitForFinished();
    }
    ending.status = plain.exitCode();
    ending.said = plain.readAllStandardError().toStdString();
    return ending;
}

// However the environment names the compositor's socket, and whatever other connection
// to it the program inherits, the program watches the connection Qt opened. Each way is
// one a plain Qt program starts in, and leaves with a failure once the compositor ends;
// the program is no worse: it starts, and says its one line.
TEST(DisplayLoss, TheLineComesHoweverTheSocketIsNamed)
{
    const std::pair<const char*, Way> ways[] = {
        { "a runtime folder with a trailing slash", Way::RuntimeFolderWithTrailingSlash },
        { "a runtime folder reached through a symlink", Way::RuntimeFolderThroughSymlink },
        { "a doubled slash in WAYLAND_DISPLAY", Way::DoubledSlash },
        { "the connection handed over in WAYLAND_SOCKET", Way::HandedOverSocket },
        { "a second connection inherited at a lower descriptor", Way::InheritedSecond },
        { "an inherited connection the compositor hung up", Way::InheritedHungUp },
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        {
            OwnSway sway(way);
            const PlainQtEnding plainQt = PlainQtLosesItsDisplay(sway);
            EXPECT_TRUE(plainQt.shown) << "a plain Qt program showed no window: " << plainQt.said;
            EXPECT_TRUE(plainQt.ended && plainQt.status != 0)
                << "a plain Qt program did not fail without its compositor: " << plainQt.said;
        }
        OwnSway sway(way);
        ExpectToSayWhenItsDisplayEnds("stickgame", sway);
    }
}

}
