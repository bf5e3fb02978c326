/*
 * Runs an Xvfb process on a free display, connects to it through Xlib, and drives it with
 * synthetic pointer and key events. The constructor leaves one open connection that the other
 * methods share, and the input methods end in Flush(), so the server has processed the input when
 * they return. A program's answer to that input comes later, and callers can await it with
 * Eventually(). The window queries walk the window tree, and Grab() reads pixels straight from the
 * root window.
 */
#include "XServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

// The condition is tried before the clock is looked at, so it runs at least once even with a
// timeout of 0, and once more after the last sleep.
bool Eventually(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

XServer::XServer()
{
    // The first display number whose socket and lock are free.
    int number = 70;
    while (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) || QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
        ++number;
    name_ = QString(":%1").arg(number);
    // -noreset keeps the key bindings added for the umlauts when a program exits.
    xvfb_.start("Xvfb", { name_, "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp" });
    if (!xvfb_.waitForStarted())
        throw std::runtime_error("Xvfb did not start");
    // A started process does not yet listen on its socket, so the connection is retried for up to
    // ten seconds. The lambda stores the result in display_ itself, which stays null if the time
    // runs out.
    Eventually([&] { return (display_ = XOpenDisplay(name_.toLatin1())) != nullptr; }, 10000);
    if (!display_)
        throw std::runtime_error("cannot connect to Xvfb on " + name_.toStdString());
    int event, error, major, minor;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("Xvfb has no XTEST extension");
}

XServer::~XServer()
{
    // The connection goes first: Xlib ends the whole process when it finds its server gone.
    if (display_)
        XCloseDisplay(display_);
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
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
        // Format 32 data arrives as an array of unsigned long, hence the cast below. A window
        // without the property yields Success but null data, and the search then goes on below it.
        // With another property type items is 0, so the count is tested before the value is read.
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
    return FindWindowOf(display_, DefaultRootWindow(display_), static_cast<unsigned long>(pid), 1);
}

QRect XServer::FrameOf(XWindow window) const
{
    // Up to the window that stands on the root: the window manager's frame, if any.
    Window root, parent = window, *children = nullptr;
    unsigned int count = 0;
    Window top = window;
    // For a client inside a frame, the first round climbs to the frame and the second finds the
    // root and stops. That last list of children is still allocated, hence the release after the
    // loop.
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
    // X counts the border outside width and height: 200 wide with a border of 1 makes 202.
    return QRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
        attributes.height + 2 * attributes.border_width);
}

QRect XServer::Geometry(XWindow window) const
{
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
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

// The pause counts from the end of the last click, whatever its button. After a click at 100,100,
// one at 104,103 (distance 7) 200 ms later sleeps 250 ms first. Before the first click the timer
// is invalid and nothing waits.
void XServer::Click(QPoint screen, int button)
{
    // A second click on the same spot soon after the first would be a double click.
    if ((screen - lastClick_).manhattanLength() < 10 && sinceLastClick_.isValid() && sinceLastClick_.elapsed() < 450)
        QThread::msleep(450 - sinceLastClick_.elapsed());
    MoveTo(screen);
    Press(button);
    Release(button);
    lastClick_ = screen;
    sinceLastClick_.start();
}

void XServer::DoubleClick(QPoint screen, int button)
{
    MoveTo(screen);
    Press(button);
    Release(button);
    Press(button);
    Release(button);
    lastClick_ = screen;
    sinceLastClick_.start();
}

unsigned char XServer::KeycodeOf(unsigned long keysym)
{
    // The shift level is dropped here: a capital yields the key of its small letter, and the
    // caller must add Shift.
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
        // The map holds perCode entries for each key, starting at key code first: with first 8 and
        // perCode 7, level 1 of key 10 is entry 15. A key is spare only if each of its levels is
        // empty.
        for (int l = 0; l < perCode; ++l)
            unused = unused && map[(c - first) * perCode + l] == NoSymbol;
        if (unused) {
            KeySym lower, upper;
            XConvertCase(keysym, &lower, &upper);
            KeySym syms[2] = { lower, upper };
            // The binding stays on the server, so the next call for this letter returns at the
            // top. If no spare key is left, code stays 0.
            XChangeKeyboardMapping(display_, c, 2, syms, 1);
            code = KeyCode(c);
        }
    }
    XFree(map);
    Flush();
    // Clients learn of the new binding through a MappingNotify; give them a moment.
    QThread::msleep(100);
    return code;
}

void XServer::Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers)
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

void XServer::Focus(XWindow window)
{
    // The window must be viewable, or the server answers with BadMatch.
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
    // With an empty event mask the message goes to the client that created the window. That client
    // closes it in its own time, so the window may still stand when this returns.
    XSendEvent(display_, window, False, NoEventMask, &event);
    Flush();
}

QImage XServer::Grab(const QRect& area) const
{
    // What lies off the screen shows black; X refuses to read it.
    QImage result(area.size(), QImage::Format_RGB32);
    result.fill(Qt::black);
    const QRect shown = area & QRect(0, 0, DisplayWidth(display_, 0), DisplayHeight(display_, 0));
    if (shown.isEmpty())
        return result;
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), shown.x(), shown.y(), unsigned(shown.width()),
        unsigned(shown.height()), AllPlanes, ZPixmap);
    for (int y = 0; y < shown.height(); ++y) {
        // With area starting at x -10, shown starts at 0 and its first column lands in column 10
        // of the result. The server's pixels carry no alpha, so it is set to opaque.
        for (int x = 0; x < shown.width(); ++x)
            result.setPixel(shown.x() - area.x() + x, shown.y() - area.y() + y, QRgb(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    XDestroyImage(image);
    return result;
}

void XServer::SetResources(const QByteArray& resources)
{
    const Atom property = XInternAtom(display_, "RESOURCE_MANAGER", False);
    XChangeProperty(display_, DefaultRootWindow(display_), property, XA_STRING, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(resources.constData()), int(resources.size()));
    Flush();
}
