// SPDX-License-Identifier: MIT
#include "XServer.h"

#include "Eventually.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
HelperProcess* watchedServer = nullptr;
}

XServer::XServer()
{
    // -noreset keeps the key bindings added for the umlauts when a program exits. A
    // second, smaller screen stands beside the first, as a separate X screen (":n.1").
    name_ = StartXvfb(xvfb_, { "-screen", "0", "1280x1024x24", "-screen", "1", "800x600x24", "-noreset" });
    if (!Eventually([&] { return (display_ = XOpenDisplay(name_.toLatin1())) != nullptr; }))
        throw std::runtime_error("cannot connect to Xvfb on " + name_.toStdString());
    // Losing the server ends the run; say why in one line instead of Xlib's.
    watchedServer = &xvfb_;
    // A window that vanished under a request (its program died) fails the test that
    // asked, through what it reads; it must not end the whole run as Xlib would.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSetIOErrorHandler([](Display*) -> int {
        std::fprintf(stderr, "lost the X server: %s\n", qPrintable(watchedServer->Verdict()));
        std::exit(1);
    });
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("Xvfb has no XTEST extension");
    NoteUsKeys();
    BindUmlauts();
}

void XServer::NoteUsKeys()
{
    int first, last, perCode;
    XDisplayKeycodes(display_, &first, &last);
    KeySym* map = XGetKeyboardMapping(display_, first, last - first + 1, &perCode);
    for (int c = first; c <= last; ++c) {
        for (int level = 0; level < std::min(perCode, 2); ++level) {
            const KeySym keysym = map[(c - first) * perCode + level];
            if (keysym != NoSymbol)
                usKeys_.try_emplace(keysym, UsKey { static_cast<unsigned char>(c), level == 1 });
        }
    }
    XFree(map);
}

// Keys the US map lacks are bound now, before any program reads the map.
void XServer::BindUmlauts()
{
    for (unsigned long keysym : { XK_adiaeresis, XK_odiaeresis, XK_udiaeresis, XK_ssharp })
        KeycodeOf(keysym);
}

QString XServer::StartXvfb(HelperProcess& xvfb, const QStringList& arguments)
{
    // Xvfb picks a free display itself and writes its number when it is ready: a number
    // chosen here could be taken by another server at the same moment, or, with its
    // socket in the abstract namespace, by one in another root.
    xvfb.Start("Xvfb", QStringList { "-displayfd", "1", "-nolisten", "tcp" } + arguments,
        QProcessEnvironment::systemEnvironment(), [&] {
            xvfb.Process().waitForReadyRead(50);
            return xvfb.Process().canReadLine();
        });
    return ":" + QString::fromLatin1(xvfb.Process().readLine()).trimmed();
}

XServer::~XServer()
{
    if (display_)
        XCloseDisplay(display_);
    XSetIOErrorHandler(nullptr);
    XSetErrorHandler(nullptr);
    watchedServer = nullptr;
    xvfb_.Stop();
}

void XServer::Flush()
{
    XSync(display_, False);
}

namespace {

// The viewable window below `parent` (one level deeper under a window manager's
// frame) whose _NET_WM_PID is the process id, or 0.
XWindow FindWindowOf(Display* display, Window parent, unsigned long pid, int depth)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, parent, &root, &up, &children, &count);
    XWindow found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                &after, &data) == Success && data) {
            XWindowAttributes attributes;
            if (items == 1 && *reinterpret_cast<unsigned long*>(data) == pid
                && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
            XFree(data);
        } else if (depth > 0)
            found = FindWindowOf(display, children[i], pid, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

}

XWindow XServer::WindowOf(qint64 pid) const
{
    return WindowOn(display_, pid);
}

XWindow XServer::WindowOn(_XDisplay* display, qint64 pid)
{
    XWindow found = 0;
    for (int screen = 0; screen < ScreenCount(display) && !found; ++screen)
        found = FindWindowOf(display, RootWindow(display, screen), static_cast<unsigned long>(pid), 1);
    return found;
}

bool XServer::ShowsWindowOf(const QString& name, qint64 pid)
{
    Display* display = XOpenDisplay(name.toLatin1());
    if (!display)
        return false;
    const bool shows = WindowOn(display, pid) != 0;
    XCloseDisplay(display);
    return shows;
}

int XServer::ScreenOf(XWindow window) const
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return -1;
    for (int screen = 0; screen < ScreenCount(display_); ++screen) {
        if (RootWindow(display_, screen) == attributes.root)
            return screen;
    }
    return -1;
}

QRect XServer::FrameOf(XWindow window) const
{
    // Up to the window that stands on the root: the window manager's frame, if any.
    Window root, parent = window, *children = nullptr;
    unsigned int count = 0;
    Window top = window;
    while (XQueryTree(display_, top, &root, &parent, &children, &count) && parent != root) {
        if (children)
            XFree(children);
        children = nullptr;
        top = parent;
    }
    if (children)
        XFree(children);
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, top, &attributes);
    return QRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
        attributes.height + 2 * attributes.border_width);
}

bool XServer::Viewable(XWindow window) const
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

QRect XServer::Geometry(XWindow window) const
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

void XServer::MoveTo(QPoint screen)
{
    XTestFakeMotionEvent(display_, -1, screen.x(), screen.y(), CurrentTime);
    Flush();
}

void XServer::Press(int button)
{
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    Flush();
}

void XServer::Release(int button)
{
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    Flush();
}

bool XServer::Drag(QPoint from, QPoint to, const std::function<bool()>& accepted, const std::function<void()>& handled)
{
    SeparateFromLastClick(from);
    MoveTo(from);
    Press(1);
    // Along the way in steps of about 8 pixels; the first steps pass the drag distance,
    // then wait until the source has started the drag and holds its selection.
    const int steps = std::max(5, (to - from).manhattanLength() / 8);
    const auto along = [&](int i) {
        return from + QPoint((to.x() - from.x()) * i / steps, (to.y() - from.y()) * i / steps);
    };
    int step = 0;
    const auto firstSteps = [&] {
        if (step < 4)
            MoveTo(along(++step));
        return SelectionOwned("XdndSelection");
    };
    bool started = false;
    if (handled) {
        // The program decides on the press and the first steps past the drag distance:
        // once it has handled them, the drag has started or never will.
        while (step < 4 && !started)
            started = firstSteps();
        if (!started) {
            handled();
            started = SelectionOwned("XdndSelection");
        }
    } else
        started = Eventually(firstSteps);
    if (!started) {
        Release(1);
        return false;
    }
    while (step < steps)
        MoveTo(along(++step));
    // Over the target: small moves, each a new position for it to answer. The source
    // sends the target no position while it waits for the answer to the last one, and
    // none again until the pointer moves; so each move gets a while to be answered
    // before the next, however slowly the two programs run.
    int nudge = 1;
    const bool taken = Eventually([&] {
        MoveTo(to + QPoint(nudge = -nudge, 0));
        return Eventually(accepted, 500);
    });
    Release(1);
    NoteLastClick(to);
    return taken;
}

unsigned char XServer::KeycodeOf(unsigned long keysym)
{
    KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code)
        return code;
    // Not on the server's keyboard (an umlaut on a US map): bind it to a spare key,
    // with its capital on the shifted level.
    int first, last, perCode;
    XDisplayKeycodes(display_, &first, &last);
    KeySym* map = XGetKeyboardMapping(display_, first, last - first + 1, &perCode);
    for (int c = last; c >= first && !code; --c) {
        bool unused = true;
        for (int l = 0; l < perCode; ++l)
            unused = unused && map[(c - first) * perCode + l] == NoSymbol;
        if (unused) {
            KeySym lower, upper;
            XConvertCase(keysym, &lower, &upper);
            KeySym syms[2] = { lower, upper };
            XChangeKeyboardMapping(display_, c, 2, syms, 1);
            code = KeyCode(c);
        }
    }
    XFree(map);
    Flush();
    return code;
}

void XServer::Key(unsigned long keysym, const std::vector<unsigned long>& modifiers)
{
    for (unsigned long m : modifiers)
        XTestFakeKeyEvent(display_, KeycodeOf(m), True, CurrentTime);
    const unsigned char code = KeycodeOf(keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
        XTestFakeKeyEvent(display_, KeycodeOf(*m), False, CurrentTime);
    Flush();
}

void XServer::KeyOnUsKeyboard(unsigned long keysym, const std::vector<unsigned long>& modifiers)
{
    std::vector<unsigned char> held;
    for (unsigned long m : modifiers)
        held.push_back(usKeys_.at(m).code);
    const UsKey key = usKeys_.at(keysym);
    const unsigned char shift = usKeys_.at(XK_Shift_L).code;
    if (key.shifted && std::ranges::find(held, shift) == held.end())
        held.push_back(shift);
    for (unsigned char code : held)
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, key.code, True, CurrentTime);
    XTestFakeKeyEvent(display_, key.code, False, CurrentTime);
    for (auto code = held.rbegin(); code != held.rend(); ++code)
        XTestFakeKeyEvent(display_, *code, False, CurrentTime);
    Flush();
}

void XServer::Type(const QString& text)
{
    for (const QChar c : text) {
        // A Latin-1 character's keysym has the character's own code.
        if (c.unicode() > 0xff)
            throw std::runtime_error("cannot type " + QString(c).toStdString() + ": not in Latin-1");
        const unsigned long keysym = c == ' ' ? XK_space : c == '\n' ? XK_Return : c.unicode();
        if (c.isUpper())
            Key(keysym, { XK_Shift_L });
        else
            Key(keysym);
    }
}

void XServer::SetKeyboard(const char* layout, const char* variant, const char* options, int group)
{
    // An empty -option first clears the options of the keyboard before.
    QProcess setxkbmap;
    setxkbmap.start("setxkbmap",
        { "-display", name_, "-layout", layout, "-variant", variant, "-option", "", "-option", options });
    if (!setxkbmap.waitForFinished(kPatienceMs) || setxkbmap.exitStatus() != QProcess::NormalExit || setxkbmap.exitCode() != 0)
        throw std::runtime_error(("setxkbmap " + QString(layout) + ' ' + variant + ": "
            + QString::fromLocal8Bit(setxkbmap.readAllStandardError()).trimmed()).toStdString());
    // Xlib keeps the keyboard map it read at the start; a new connection reads the new one.
    XCloseDisplay(display_);
    display_ = XOpenDisplay(name_.toLatin1());
    if (!display_)
        throw std::runtime_error("cannot connect to Xvfb again on " + name_.toStdString());
    XkbLockGroup(display_, XkbUseCoreKbd, unsigned(group));
    Flush();
    if (QByteArray(layout) == "us" && !*variant && !*options)
        BindUmlauts();
}

void XServer::Move(XWindow window, QPoint screen)
{
    XMoveWindow(display_, window, screen.x(), screen.y());
    Flush();
}

void XServer::Resize(XWindow window, QSize size)
{
    XResizeWindow(display_, window, unsigned(size.width()), unsigned(size.height()));
    Flush();
}

void XServer::Iconify(XWindow window)
{
    XIconifyWindow(display_, window, DefaultScreen(display_));
    Flush();
}

void XServer::Restore(XWindow window)
{
    XMapWindow(display_, window);
    Flush();
}

void XServer::DropSelections()
{
    for (const char* selection : { "PRIMARY", "CLIPBOARD" })
        XSetSelectionOwner(display_, XInternAtom(display_, selection, False), None, CurrentTime);
    Flush();
}

bool XServer::SelectionOwned(const char* selection) const
{
    return XGetSelectionOwner(display_, XInternAtom(display_, selection, False)) != None;
}

void XServer::Focus(XWindow window)
{
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    Flush();
}

void XServer::Close(XWindow window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    Flush();
}

QImage XServer::Grab(const QRect& area) const
{
    // What lies off the screen reads as black.
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    const Screen* screen = DefaultScreenOfDisplay(display_);
    const QRect visible = area & QRect(0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
    if (visible.isEmpty())
        return result;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), visible.x(), visible.y(), unsigned(visible.width()),
        unsigned(visible.height()), AllPlanes, ZPixmap);
    if (!image)
        return result;
    const QPoint offset = visible.topLeft() - area.topLeft();
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x)
            result.setPixel(offset.x() + x, offset.y() + y, QRgb(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    XDestroyImage(image);
    return result;
}

bool XServer::WindowManagerRunning() const
{
    // A window manager is the one client that redirects the root window's children.
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, DefaultRootWindow(display_), &attributes);
    return attributes.all_event_masks & SubstructureRedirectMask;
}

void XServer::SetResources(const QByteArray& resources)
{
    const Atom property = XInternAtom(display_, "RESOURCE_MANAGER", False);
    XChangeProperty(display_, DefaultRootWindow(display_), property, XA_STRING, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(resources.constData()), int(resources.size()));
    Flush();
}
