// SPDX-License-Identifier: MIT
#include "NativeProgram.h"

#include "Eventually.h"

#include <stdexcept>

NativeProgram::NativeProgram(Sway& sway, const QString& path, QProcessEnvironment environment)
    : sway_(sway)
{
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    process_.Start(path, environment);
    std::optional<QRect> window;
    if (!Eventually([&] { return (window = sway_.WindowOf(Pid())).has_value() || !process_.Running(); }, 10000)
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

bool NativeProgram::Shows(int x, int y, const QColor& colour)
{
    return Eventually([&] { return Pixel(x, y) == colour; });
}

void NativeProgram::Type(const QStringList& keys)
{
    sway_.Command(QString("[pid=%1] focus").arg(Pid()));
    sway_.Type(keys);
}

void NativeProgram::Key(quint32 keysym, const std::vector<quint32>& modifiers)
{
    sway_.Command(QString("[pid=%1] focus").arg(Pid()));
    sway_.Key(keysym, modifiers);
}

int NativeProgram::Close()
{
    sway_.Command(QString("[pid=%1] kill").arg(Pid()));
    return process_.ExitStatus();
}
