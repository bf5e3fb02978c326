// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "Suite.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

// What a program says on its way to its window, given this font configuration, until
// its window is closed.
std::string SaidUntilClosed(const QString& path, const QString& fontconfigFile)
{
    QProcess run;
    QProcessEnvironment env = ProgramEnvironment();
    env.insert("DISPLAY", X().DisplayName());
    env.insert("FONTCONFIG_FILE", fontconfigFile);
    run.setProcessEnvironment(env);
    run.start(path, QStringList {});
    XWindow window = 0;
    EXPECT_TRUE(Eventually([&] { return (window = X().WindowOf(run.processId())) != 0; }, 20000)) << path.toStdString();
    if (window)
        X().Close(window);
    EXPECT_TRUE(run.waitForFinished(5000)) << path.toStdString();
    return run.readAllStandardError().toStdString();
}

// A configuration that fontconfig's own start completes (it adds its cache folders)
// or falls back from (missing, empty, malformed): the program says what a plain Qt
// program says, each line once, and nothing of missing caches.
TEST(FontConfiguration, AConfigurationFontconfigCompletesSaysWhatPlainQtSays)
{
    const QTemporaryDir folder;
    const std::pair<const char*, QByteArray> files[] = {
        { "no cache folder", "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n" },
        { "empty", "" },
        { "malformed", "<fontconfig><dir>/usr/share/fonts</dir>\n<bogus" },
    };
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        const std::string plainQt = SaidUntilClosed(PLAIN_QT_WINDOW, file.fileName());
        EXPECT_EQ(plainQt.find("No writable cache"), std::string::npos) << plainQt;
        EXPECT_EQ(SaidUntilClosed(PROGRAMS_DIR "/stickgame/stickgame", file.fileName()), plainQt);
    }
    SCOPED_TRACE("missing");
    const QString missing = folder.filePath("missing");
    EXPECT_EQ(SaidUntilClosed(PROGRAMS_DIR "/stickgame/stickgame", missing), SaidUntilClosed(PLAIN_QT_WINDOW, missing));
}

}
