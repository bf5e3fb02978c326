#include "NativeProgram.h"

#include "XServer.h"

#include <stdexcept>

NativeProgram::NativeProgram(Sway& sway, const QString& path, QProcessEnvironment environment)
    : sway_(sway)
{
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(path, QStringList {});
    if (!process_.waitForStarted())
        throw std::runtime_error("cannot start " + path.toStdString());
    std::optional<QRect> window;
    if (!Eventually([&] { return (window = sway_.WindowOf(Pid())).has_value() || process_.waitForFinished(0); }, 10000)
        || !window) {
        HelperProcess::CheckAll();
        throw std::runtime_error(path.toStdString() + " showed no window on Wayland; it " + Ending().toStdString());
    }
    // sway shows a window once it has committed its first frame.
    frame_ = client_ = *window;
}

NativeProgram::~NativeProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QString NativeProgram::Ending() const
{
    if (process_.state() != QProcess::NotRunning)
        return "is running";
    if (process_.exitStatus() == QProcess::CrashExit)
        return QString("crashed (signal %1)").arg(process_.exitCode());
    return QString("exited with status %1").arg(process_.exitCode());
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

int NativeProgram::Close()
{
    sway_.Command(QString("[pid=%1] kill").arg(Pid()));
    if (!process_.waitForFinished(5000))
        return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
}
