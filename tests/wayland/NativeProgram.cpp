// SPDX-License-Identifier: MIT
#include "NativeProgram.h"

#include "Eventually.h"

#include <algorithm>
#include <stdexcept>

// Last: Xlib defines names Qt uses.
#include <X11/Xlib.h>
#include <X11/keysym.h>

NativeProgram::NativeProgram(Sway& sway, const QString& path, QProcessEnvironment environment)
    : sway_(sway)
{
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    process_.Start(path, environment);
    std::optional<QRect> window;
    if (!Eventually([&] { return (window = sway_.WindowOf(Pid())).has_value() || !process_.Running(); })
        || !window) {
        HelperProcess::CheckAll();
        throw std::runtime_error(path.toStdString() + " showed no window on Wayland; it " + Ending().toStdString());
    }
    // sway shows a window once it has committed its first frame.
    frame_ = client_ = *window;
}

QImage NativeProgram::Grab()
{
    sway_.Park();
    return sway_.Grab(client_);
}

QColor NativeProgram::Pixel(int x, int y)
{
    sway_.Park();
    return sway_.Grab(QRect(At(x, y), QSize(1, 1))).pixelColor(0, 0);
}

void NativeProgram::Click(int x, int y, int button)
{
    if (keysThroughViewer_)
        sway_.ClickAfterKeys(At(x, y), button);
    else
        sway_.Click(At(x, y), button);
}

void NativeProgram::Focus()
{
    sway_.Command(QString("[pid=%1] focus").arg(Pid()));
}

void NativeProgram::Type(const QString& text)
{
    Focus();
    sway_.Type({ text });
}

namespace {

// A modifier keysym as wtype's -M takes it.
QString ModifierName(quint32 keysym)
{
    switch (keysym) {
    case XK_Shift_L:
    case XK_Shift_R:
        return "shift";
    case XK_Control_L:
    case XK_Control_R:
        return "ctrl";
    case XK_Alt_L:
    case XK_Alt_R:
        return "alt";
    case XK_ISO_Level3_Shift:
        return "altgr";
    case XK_Super_L:
    case XK_Super_R:
        return "logo";
    }
    throw std::runtime_error("wtype holds no modifier of keysym " + std::to_string(keysym));
}

}

void NativeProgram::Key(quint32 keysym, const std::vector<quint32>& modifiers)
{
    QStringList arguments;
    for (quint32 modifier : modifiers)
        arguments << "-M" << ModifierName(modifier);
    // wtype's key has one level: a letter is sent as the character Shift makes of it, as
    // X's keys do. (wtype -k finds a name regardless of case, the small letter first.)
    const QChar latin1 = keysym <= 0xff ? QChar(char16_t(keysym)) : QChar();
    if (latin1.isLetter()) {
        const bool shifted = std::find(modifiers.begin(), modifiers.end(), quint32(XK_Shift_L)) != modifiers.end();
        arguments << (shifted ? latin1.toUpper() : latin1);
    } else {
        const char* name = XKeysymToString(keysym);
        if (!name)
            throw std::runtime_error("no name for keysym " + std::to_string(keysym));
        arguments << "-k" << name;
    }
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        arguments << "-m" << ModifierName(*modifier);
    Focus();
    sway_.Type(arguments);
}

void NativeProgram::KeyOnUsKeyboard(quint32 keysym, const std::vector<quint32>& modifiers)
{
    Focus();
    sway_.Key(keysym, modifiers);
    keysThroughViewer_ = true;
}

int NativeProgram::Close()
{
    sway_.Command(QString("[pid=%1] kill").arg(Pid()));
    return process_.ExitStatus();
}
