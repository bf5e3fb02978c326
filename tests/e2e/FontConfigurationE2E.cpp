// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "Suite.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A user's own fontconfig file that turns antialiasing off: letters then have no
// shades between their colour and the button face.
constexpr const char* kNoAntialiasing = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
)";

// The pixels of shapecycle's "ändern" that are shades, neither black letters nor the
// light face of the button.
int ShadesInCaption(const std::vector<std::pair<QString, QString>>& settings)
{
    auto cycle = Start("shapecycle", settings);
    const QImage client = X().Grab(cycle->Client());
    const QRect letters = ink::Dark(client, QRect(25, 72, 55, 20));
    int shades = 0;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x)
            shades += qGray(client.pixel(x, y)) > 40 && qGray(client.pixel(x, y)) < 200;
    }
    EXPECT_EQ(cycle->Close(), 0);
    return shades;
}

// The font configuration a program loads is the system's, with the user's own file in it.
TEST(FontConfiguration, TheUsersOwnFileTakesEffect)
{
    const QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath("fontconfig"));
    QFile file(config.filePath("fontconfig/fonts.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kNoAntialiasing) > 0);
    file.close();
    EXPECT_GT(ShadesInCaption({ { "XDG_CONFIG_HOME", config.filePath("none") } }), 10) << "letters are not antialiased";
    EXPECT_EQ(ShadesInCaption({ { "XDG_CONFIG_HOME", config.path() } }), 0);
}

// The opens of the files in a folder, as the kernel reports them to a watcher.
class Opens {
public:
    explicit Opens(const QString& folder)
        : watcher_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // Closes too: the kernel merges an event into the one before it where the two are
        // alike and that one is unread, as two opens in a row would be.
        EXPECT_GE(inotify_add_watch(watcher_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE), 0)
            << strerror(errno);
    }
    ~Opens() { close(watcher_); }
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;

    // How often the file of this name was opened since the last call. The kernel queues
    // an open as it happens, so what a program that has ended did is all there.
    int Of(const QString& name)
    {
        int opens = 0;
        alignas(inotify_event) char events[4096];
        ssize_t got;
        while ((got = read(watcher_, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opens += (event->mask & IN_OPEN) && event->len > 0 && name == QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int watcher_;
};

// What a program said on its way to its window, until its window was closed, and the
// status line it drew.
struct Seen {
    std::string said;
    QImage line;
};

// The dark pixels of a text within the area of a grab, with the light edges around them.
QImage TextIn(const QImage& grab, const QRect& area)
{
    const QRect letters = ink::Dark(grab, area);
    return letters.isEmpty() ? QImage() : grab.copy(letters.adjusted(-1, -1, 1, 1));
}

// Runs the program (the stick game, or the plain Qt window) in these settings.
Seen SeenUntilClosed(const QString& path, const std::vector<std::pair<QString, QString>>& settings)
{
    QProcess run;
    QProcessEnvironment env = ProgramEnvironment();
    env.insert("DISPLAY", X().DisplayName());
    for (const auto& [key, value] : settings)
        env.insert(key, value);
    run.setProcessEnvironment(env);
    run.start(path, QStringList {});
    Seen seen;
    XWindow window = 0;
    EXPECT_TRUE(Eventually([&] { return (window = X().WindowOf(run.processId())) != 0; }, 20000)) << path.toStdString();
    if (window) {
        // The stick game's status line stands at its stored place; the plain window
        // shows nothing else.
        const QRect client = X().Geometry(window);
        const QRect line = path == PLAIN_QT_WINDOW ? QRect(QPoint(0, 0), client.size()) : QRect(28, 22, 110, 30);
        // The window is black until its first frame, which draws all at once.
        EXPECT_TRUE(Eventually([&] {
            const QImage grab = X().Grab(client);
            return grab.pixel(1, 1) != qRgb(0, 0, 0) && !(seen.line = TextIn(grab, line)).isNull();
        })) << path.toStdString() << " drew no text";
        X().Close(window);
    }
    EXPECT_TRUE(run.waitForFinished(5000)) << path.toStdString();
    seen.said = run.readAllStandardError().toStdString();
    return seen;
}

// That two grabs show the same pixels; where not, both are saved for a look.
void ExpectSamePixels(const QImage& program, const QImage& plainQt, const QString& name)
{
    if (program.size() == plainQt.size()
        && program.convertToFormat(QImage::Format_RGB32) == plainQt.convertToFormat(QImage::Format_RGB32))
        return;
    const QString file = QDir::temp().filePath("font-" + QString(name).replace(' ', '-'));
    program.save(file + "-program.png");
    plainQt.save(file + "-plain-qt.png");
    ADD_FAILURE() << "the letters differ from plain Qt's; see " << file.toStdString() << "-*.png";
}

// In the system's configuration and with the user's own file in it, which the programs
// load themselves, the status line's letters are drawn pixel for pixel as a plain Qt
// program draws the same text in the same face and size.
TEST(FontConfiguration, LettersAreDrawnAsPlainQtDrawsThem)
{
    const QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath("fontconfig"));
    QFile file(config.filePath("fontconfig/fonts.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kNoAntialiasing) > 0);
    file.close();
    const std::pair<const char*, std::vector<std::pair<QString, QString>>> settings[] = {
        { "the system's configuration", { { "XDG_CONFIG_HOME", config.filePath("none") } } },
        { "the user's own file", { { "XDG_CONFIG_HOME", config.path() } } },
    };
    for (const auto& [name, setting] : settings) {
        SCOPED_TRACE(name);
        const QImage program = SeenUntilClosed(PROGRAMS_DIR "/stickgame/stickgame", setting).line;
        ExpectSamePixels(program, SeenUntilClosed(PLAIN_QT_WINDOW, setting).line, name);
    }
}

// A configuration that fontconfig's own start completes (it adds its cache folders)
// or falls back from (missing, empty, malformed): the program reads the file as often
// as a plain Qt program (once), says what it says, each line once, and nothing of
// missing caches, and draws its letters as it does.
TEST(FontConfiguration, AConfigurationFontconfigCompletesIsTakenAsPlainQtTakesIt)
{
    const QTemporaryDir folder;
    const std::pair<const char*, std::optional<QByteArray>> files[] = {
        { "no cache folder", "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n" },
        { "empty", "" },
        { "malformed", "<fontconfig><dir>/usr/share/fonts</dir>\n<bogus" },
        { "missing", std::nullopt },
    };
    Opens opens(folder.path());
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        QFile file(folder.filePath(name));
        if (content) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(*content) == content->size());
            file.close();
        }
        opens.Of(name);
        const std::vector<std::pair<QString, QString>> setting { { "FONTCONFIG_FILE", file.fileName() } };
        const Seen plainQt = SeenUntilClosed(PLAIN_QT_WINDOW, setting);
        const int plainQtOpens = opens.Of(name);
        EXPECT_EQ(plainQt.said.find("No writable cache"), std::string::npos) << plainQt.said;
        const Seen program = SeenUntilClosed(PROGRAMS_DIR "/stickgame/stickgame", setting);
        EXPECT_EQ(opens.Of(name), plainQtOpens) << "times the file was opened";
        EXPECT_EQ(program.said, plainQt.said);
        ExpectSamePixels(program.line, plainQt.line, name);
    }
}

}
