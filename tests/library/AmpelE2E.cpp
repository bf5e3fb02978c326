// SPDX-License-Identifier: MIT
// The example program, built outside this tree against the installed library (see
// check_example.sh), on the suite's X server: the window carries the example's own id
// as its class and its icon, and a click on "Grün" turns the lamp green.
#include "Suite.h"
#include "SuiteMain.h"

#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace {

RunWide<XServer> server;

struct Seen {
    QString instance;
    QString windowClass;
    unsigned long iconItems { 0 };
};

// The window's class and the size of its _NET_WM_ICON, as a task bar reads them.
Seen Read(XWindow window)
{
    Display* display = XOpenDisplay(X().DisplayName().toLatin1());
    if (!display)
        throw std::runtime_error("cannot connect to the suite's X server");
    Seen seen;
    XClassHint hint {};
    if (XGetClassHint(display, window, &hint)) {
        seen.instance = hint.res_name;
        seen.windowClass = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    Atom type;
    int format;
    unsigned long after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20, False,
            XA_CARDINAL, &type, &format, &seen.iconItems, &after, &data) == Success && data)
        XFree(data);
    XCloseDisplay(display);
    return seen;
}

TEST(AmpelE2E, BuiltFromTheInstalledLibraryItRunsWithItsIdIconAndClicks)
{
    const char* path = std::getenv("AMPEL");
    ASSERT_NE(path, nullptr) << "AMPEL names no program (check_example.sh builds it)";
    Program ampel(X(), path, ProgramEnvironment());

    const Seen seen = Read(ampel.Window());
    // The instance is the program's name, the class its id, as the menu entry names it.
    EXPECT_EQ(seen.instance, "ampel");
    EXPECT_EQ(seen.windowClass, "de.beispiel.ampel");
    // At least the smallest icon: its width, its height and 16 by 16 pixels.
    EXPECT_GE(seen.iconItems, 2u + 16 * 16);

    // The lamp's middle, and the button "Grün", as Form1.json places them.
    const QPoint lamp(52 + 24, 8 + 24), green(80 + 32, 80 + 12);
    ASSERT_TRUE(Eventually([&] { return ampel.Pixel(lamp.x(), lamp.y()) == kRed; }))
        << "the lamp shows " << ampel.Pixel(lamp.x(), lamp.y()).name().toStdString();
    ampel.Click(green.x(), green.y());
    EXPECT_TRUE(Eventually([&] { return ampel.Pixel(lamp.x(), lamp.y()) == kLime; }))
        << "the lamp shows " << ampel.Pixel(lamp.x(), lamp.y()).name().toStdString();
    EXPECT_EQ(ampel.Close(), 0);
}

}

XServer& X()
{
    return *server;
}

QProcessEnvironment ProgramEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    static const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    A11y().AddTo(env);
    return env;
}

std::unique_ptr<Program> Start(const char* name, const std::vector<std::pair<QString, QString>>&)
{
    throw std::logic_error(std::string("this suite starts the example alone, not ") + name);
}

int main(int argc, char** argv)
{
    return RunAllTests(argc, argv, server);
}
