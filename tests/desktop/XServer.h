// SPDX-License-Identifier: MIT
#pragma once

#include "HelperProcess.h"
#include "PointerInput.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <vector>

struct _XDisplay;
// An X window id, as Xlib's XWindow.
using XWindow = unsigned long;

// A private Xvfb server that the suite starts and stops itself, and real X input
// through the XTEST extension. Unless a test starts one, no window manager runs: windows
// then stand exactly where their programs put them, without frames, and nothing gives
// them the focus.
class XServer : public PointerInput {
public:
    XServer();
    ~XServer();

    QString DisplayName() const { return name_; }

    // Starts Xvfb with these further arguments (its screens); the display's name, ":n".
    static QString StartXvfb(HelperProcess& xvfb, const QStringList& arguments);
    // Whether the process with this id shows a window on the named display.
    static bool ShowsWindowOf(const QString& display, qint64 pid);

    // The top-level window the process with this id has mapped, on any screen, or 0.
    XWindow WindowOf(qint64 pid) const;
    // The X screen a window stands on: 0, or 1 for the second screen.
    int ScreenOf(XWindow window) const;
    // Where a window's client area stands on the screen, and its size.
    QRect Geometry(XWindow window) const;
    // The outer frame around it that a window manager draws (the window itself without one).
    QRect FrameOf(XWindow window) const;

    // Whether the window is mapped and not hidden inside an unmapped one (iconified).
    bool Viewable(XWindow window) const;
    void MoveTo(QPoint screen) override;
    void Press(int button) override;
    void Release(int button) override;
    // Drags with the left button from one point to another as a user does, and lets go
    // once `accepted` holds (the target shows that it takes the drop) or the wait for it
    // runs out; says whether the drag started and `accepted` held. Given `handled`, which
    // returns once the program under the pointer has handled the input so far, a press
    // that started no drag (off any selected text) is let go as soon as the program has
    // taken it, instead of once the wait for the start runs out.
    bool Drag(QPoint from, QPoint to, const std::function<bool()>& accepted,
        const std::function<void()>& handled = {});

    // Keys by keysym, e.g. XK_Tab or XK_adiaeresis; modifiers as keysyms too. The key
    // pressed is the one that has the keysym on some level or layout group; the keyboard's
    // active group and the modifiers decide what it makes.
    void Key(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
    // Presses the key that carries this keysym on a US keyboard (with Shift where it is
    // the key's second one), whatever keyboard is loaded, as a hand on the keys does;
    // modifiers too by their US keys. The keyboard loaded says what the key makes.
    void KeyOnUsKeyboard(unsigned long keysym, const std::vector<unsigned long>& modifiers = {});
    // Types Latin-1 text, one key at a time, Shift held for a capital.
    void Type(const QString& text);
    void Focus(XWindow window);
    // Moves a top-level window, as a user dragging its title bar would.
    void Move(XWindow window, QPoint screen);
    // Gives a top-level window a new size, as a window manager does for a user who
    // drags its corner (through the window manager, where one runs).
    void Resize(XWindow window, QSize size);
    // Iconifies a top-level window and brings it back, as a task bar does.
    void Iconify(XWindow window);
    void Restore(XWindow window);
    // Asks the window to close, as a desktop's close button does.
    void Close(XWindow window);

    QImage Grab(const QRect& area) const;

    // Leaves the X primary selection and the clipboard without an owner.
    void DropSelections();
    // Whether some client holds the named selection (PRIMARY, CLIPBOARD, XdndSelection).
    bool SelectionOwned(const char* selection) const;

    // Whether a window manager has taken over the screen.
    bool WindowManagerRunning() const;

    // Loads a keyboard as setxkbmap takes it ("us,de", "altgr-intl", "compose:ralt") and
    // locks the layout group (0 the first); programs started afterwards type with it.
    // "us" alone brings back the suite's own keyboard, umlauts bound.
    void SetKeyboard(const char* layout, const char* variant = "", const char* options = "", int group = 0);

    // The desktop's X resources (as xrdb sets them), read by programs as they start.
    void SetResources(const QByteArray& resources);

private:
    // The US map's keys: by keysym, the key and whether Shift makes it.
    struct UsKey {
        unsigned char code;
        bool shifted;
    };
    void NoteUsKeys();

    static XWindow WindowOn(_XDisplay* display, qint64 pid);
    unsigned char KeycodeOf(unsigned long keysym);
    void BindUmlauts();
    void Flush();

    QString name_;
    std::map<unsigned long, UsKey> usKeys_;
    HelperProcess xvfb_ { "Xvfb" };
    _XDisplay* display_ { nullptr };
};
