// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "Suite.h"

#include <QFile>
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

}
