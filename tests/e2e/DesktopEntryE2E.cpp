// SPDX-License-Identifier: MIT
#include "Suite.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <climits>

namespace {

// What a task bar reads of a top-level window: its class, the menu entry it names for
// KDE, and its icons.
struct Seen {
    QString instance;
    QString windowClass;
    QString desktopFile;
    std::vector<QImage> icons;
};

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
    unsigned long items = 0, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_KDE_NET_WM_DESKTOP_FILE", False), 0, 1024, False,
            XInternAtom(display, "UTF8_STRING", False), &type, &format, &items, &after, &data) == Success && data) {
        if (format == 8)
            seen.desktopFile = QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
        XFree(data);
        data = nullptr;
    }
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, LONG_MAX / 4, False,
            XA_CARDINAL, &type, &format, &items, &after, &data) == Success && data) {
        // Width, height, then the pixels as ARGB, one per item (an item is a long).
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i + 2 <= items;) {
            const int width = int(values[i]), height = int(values[i + 1]);
            i += 2;
            if (width <= 0 || height <= 0 || i + static_cast<unsigned long>(width) * height > items)
                break;
            QImage icon(width, height, QImage::Format_ARGB32);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x)
                    icon.setPixel(x, y, QRgb(values[i++]));
            }
            seen.icons.push_back(icon);
        }
        XFree(data);
    }
    XCloseDisplay(display);
    return seen;
}

// How many pixels of two pictures of one size differ by more than a shade.
int Differing(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8
                || std::abs(qBlue(p) - qBlue(q)) > 8 || std::abs(qAlpha(p) - qAlpha(q)) > 8;
        }
    }
    return differing;
}

class DesktopEntry : public testing::TestWithParam<const char*> { };

// The window carries the icon its menu entry shows, the class the entry names and the
// entry's id as KDE reads it, so task bars and window switchers show the icon and match
// the window to the entry; the entry asks launchers for start-up feedback.
TEST_P(DesktopEntry, TheWindowCarriesItsEntrysIconAndClass)
{
    const QString program = GetParam();
    const QStringList entries = QDir(BINARY_DIR "/" + program).entryList({ "*.desktop" });
    ASSERT_EQ(entries.size(), 1) << "the build made no menu entry for " << program.toStdString();
    const QString id = entries.front().chopped(qstrlen(".desktop"));
    const QSettings entry(BINARY_DIR "/" + program + "/" + entries.front(), QSettings::IniFormat);
    const QString icon = entry.value("Desktop Entry/Icon").toString();
    EXPECT_EQ(icon, id);

    auto window = Start(GetParam());
    const Seen seen = Read(window->Window());
    EXPECT_EQ(seen.instance, program);
    EXPECT_EQ(seen.windowClass, id);
    EXPECT_EQ(entry.value("Desktop Entry/StartupWMClass").toString(), id);
    EXPECT_EQ(seen.desktopFile, id);
    EXPECT_EQ(entry.value("Desktop Entry/StartupNotify").toString(), "true");
    ASSERT_FALSE(seen.icons.empty()) << "the window carries no icon";
    for (const QImage& shown : seen.icons) {
        QSvgRenderer renderer(QString(SOURCE_DIR "/%1/%1.svg").arg(program));
        ASSERT_TRUE(renderer.isValid()) << icon.toStdString();
        QImage drawn(shown.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        EXPECT_LE(Differing(shown, drawn), shown.width() * shown.height() / 100)
            << "the " << shown.width() << " pixel icon is not the entry's";
    }
    EXPECT_EQ(window->Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DesktopEntry, testing::Values("tipcard", "stickgame", "shapecycle", "clickswap"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}
