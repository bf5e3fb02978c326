// SPDX-License-Identifier: MIT
#include "KeyboardScenario.h"
#include "Suite.h"

#include <QFile>
#include <QTemporaryDir>

#include <X11/keysym.h>

namespace {

// The suite's X server, its keyboard loaded with setxkbmap, typed on through XTEST.
class XKeyboard : public KeyboardDesktop {
public:
    void SetKeyboard(const char* layout, const char* variant, const char* options, int group) override
    {
        X().SetKeyboard(layout, variant, options, group);
    }
    std::unique_ptr<ProgramWindow> Start(const char* name) override { return ::Start(name); }
};

TEST(KeyboardLayoutsE2E, TheLetterTypedPressesItsButtonAndNoOther)
{
    XKeyboard desktop;
    ExpectTheLetterTypedToPressItsButtonAndNoOther(desktop);
}

// Compose rules xkbcommon cannot read (a malformed file that includes itself) or a
// locale it knows none for: a dead key on a button says nothing about them, as Qt
// keeps xkbcommon quiet in a plain Qt program.
TEST(KeyboardLayoutsE2E, UnreadableComposeRulesSayNothing)
{
    const QTemporaryDir folder;
    QFile rules(folder.filePath("XCompose"));
    const QByteArray text = "<dead_diaeresis> <a> : \"ä\"\n<Multi_key> <broken\ninclude \"" + rules.fileName().toUtf8() + "\"\n";
    ASSERT_TRUE(rules.open(QIODevice::WriteOnly) && rules.write(text) == text.size());
    rules.close();
    X().SetKeyboard("us", "intl");
    const std::pair<const char*, QString> settings[] = {
        { "XCOMPOSEFILE", rules.fileName() },
        { "LC_ALL", "xx_YY.UTF-8\x1b[31m" },
    };
    for (const auto& [name, value] : settings) {
        SCOPED_TRACE(name);
        QProcess swap;
        QProcessEnvironment env = ProgramEnvironment();
        env.insert("DISPLAY", X().DisplayName());
        env.insert(name, value);
        swap.setProcessEnvironment(env);
        swap.start(PROGRAMS_DIR "/clickswap/clickswap", QStringList {});
        XWindow window = 0;
        ASSERT_TRUE(Eventually([&] { return (window = X().WindowOf(swap.processId())) != 0; }, 20000));
        // Keys reach it once its first frame is painted, the window's background showing.
        const QRect corner(X().Geometry(window).topLeft() + QPoint(1, 1), QSize(1, 1));
        ASSERT_TRUE(Eventually([&] { return X().Grab(corner).pixelColor(0, 0) != QColor(Qt::black); }, 5000));
        X().Focus(window);
        X().KeyOnUsKeyboard(XK_quotedbl);
        X().KeyOnUsKeyboard(XK_a);
        X().Close(window);
        ASSERT_TRUE(swap.waitForFinished(5000));
        EXPECT_EQ(swap.exitCode(), 0);
        EXPECT_EQ(swap.readAllStandardError().toStdString(), "");
    }
    X().SetKeyboard("us");
}

}
