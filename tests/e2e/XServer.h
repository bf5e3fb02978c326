#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>


#include <functional>

struct _XDisplay;
// An X window id, as Xlib's XWindow.
using XWindow = unsigned long;

// A private Xvfb server that the suite starts and stops itself, and real X input
// through the XTEST extension. No window manager runs, so windows stand exactly where
// their programs put them, without frames, and nothing gives them the focus.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    QString DisplayName() const { return name_; }

    // The top-level window the process with this id has mapped, or 0.
    XWindow WindowOf(qint64 pid) const;
    // Where a window's client area stands on the screen, and its size.
    QRect Geometry(XWindow window) const;
    // The outer frame around it that a window manager draws (the window itself without one).
    QRect FrameOf(XWindow window) const;

    void MoveTo(QPoint screen);
    void Press(int button);
    void Release(int button);
    void Click(QPoint screen, int button = 1);
    void DoubleClick(QPoint screen, int button = 1);

    // Keys by keysym, e.g. XK_Tab or XK_adiaeresis; modifiers as keysyms too.
    void Key(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});
    void Focus(XWindow window);
    // Asks the window to close, as a desktop's close button does.
    void Close(XWindow window);

    QImage Grab(const QRect& area) const;

    // The desktop's X resources (as xrdb sets them), read by programs as they start.
    void SetResources(const QByteArray& resources);

private:
    unsigned char KeycodeOf(unsigned long keysym);
    void Flush();

    QString name_;
    QProcess xvfb_;
    _XDisplay* display_ { nullptr };
    QPoint lastClick_;
    QElapsedTimer sinceLastClick_;
};

// Polls until the condition holds or two seconds have passed; says whether it held.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 2000);
