// SPDX-License-Identifier: MIT
#pragma once

#include "HelperProcess.h"
#include "PointerInput.h"

#include <QImage>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QRect>
#include <QTemporaryDir>

#include <optional>
#include <vector>

// A private, headless sway compositor with a seat that has a pointer and a keyboard
// (wayvnc's virtual ones), real input through the seat, and the screen read back. It
// runs as an unprivileged user when the suite runs as root, since sway refuses root.
// Every window floats where sway puts it (centred), without server-side borders.
class Sway : public PointerInput {
public:
    Sway();
    ~Sway();

    // Ends the compositor, as its crash does.
    void End();

    // The absolute path of the compositor's socket, for WAYLAND_DISPLAY.
    QString Socket() const { return socket_; }

    // Sends a command ("seat seat0 cursor set 10 20"); throws when sway refuses it.
    void Command(const QString& command);
    // A request of another kind (e.g. 4, the tree), answered as JSON.
    QJsonDocument Ask(quint32 type, const QByteArray& payload = {});

    // The outer bounds of the window of the process with this id, or nothing while it
    // has none on the screen.
    std::optional<QRect> WindowOf(qint64 pid);

    void MoveTo(QPoint screen) override;
    void Press(int button) override;
    void Release(int button) override;
    // Moves the pointer where no window stands, so that the screen shows no cursor and
    // no control under it.
    void Park() { MoveTo({ 1, 1 }); }

    // Types through a virtual keyboard of its own, as wtype takes them: text, or
    // {"-M", "alt", "e", "-m", "alt"}, or {"-k", "Tab"}. Goes to the focused window.
    void Type(const QStringList& arguments);

    // Presses a key through the seat's keyboard (wayvnc's), as a VNC viewer does: by a
    // keysym that wayvnc finds on a key of its US map, with modifiers held. The program
    // reads that key with the keyboard's layout as SetKeyboard set it.
    void Key(quint32 keysym, const std::vector<quint32>& modifiers = {});
    // Clicks through the seat's pointer that wayvnc gives its viewer: after keys pressed
    // with Key, on the same way to sway, so it cannot overtake them as a click through
    // sway's commands can.
    void ClickAfterKeys(QPoint screen, int button = 1);
    // The layout of the seat's keyboard, as sway's xkb_layout, xkb_variant and xkb_options
    // take them ("us,de", "intl", "compose:ralt"), and its active group (0 the first).
    void SetKeyboard(const QString& layout, const QString& variant = "", const QString& options = "", int group = 0);
    // The active layout of each of the seat's keyboards, as sway names it ("German").
    QStringList KeyboardLayouts();
    // The layouts of a keymap as xkbcommon names them, and sway after it ("English (US)").
    static QStringList LayoutNames(const QString& layout, const QString& variant = "");
    // Nothing where sway says every keyboard of the seat has these layouts, named as
    // LayoutNames names them, with this group active; otherwise what the others have.
    QString KeyboardsDiffer(const QStringList& layouts, int group);

    // A part of the screen, at the output's scale (twice the pixels at scale 2).
    QImage Grab(const QRect& area);
    void SetScale(int scale);

private:
    void GreetAsViewer();
    // Waits until wayvnc has taken the messages its viewer sent before (it answers them
    // in order): asks for one pixel and reads the picture.
    void ViewerRoundTrip();

    QTemporaryDir runtime_;
    QString socket_;
    HelperProcess sway_ { "sway" };
    HelperProcess vnc_ { "wayvnc" };
    QLocalSocket ipc_;
    QLocalSocket viewer_;
};

// Whether a server takes connections on the Unix socket at this path: the socket's file
// stands from the moment it is bound, before the server listens on it.
bool Listens(const QString& path);

// Runs a one-shot tool (grim, wtype) to its end; its output, or an exception with the
// tool's own last words.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
