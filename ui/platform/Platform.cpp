// SPDX-License-Identifier: MIT
#include "ui/platform/Platform.h"

#include "ui/core/OneLine.h"

#include <QStringList>
#include <QtGlobal>

// Reads the display variables once and answers from that copy which platforms to try, how to name
// the display in a message and where the Wayland socket lies. An unset variable and an empty one
// count alike.
DisplayEnvironment DisplayEnvironment::FromEnvironment()
{
    return { qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY") };
}

QByteArray DisplayEnvironment::Platforms() const
{
    // A platform the user chose leaves no order to suggest; otherwise both displays set give
    // "xcb;wayland", X first.
    if (!platform.isEmpty())
        return {};
    QList<QByteArray> order;
    if (!x.isEmpty())
        order << "xcb";
    if (!wayland.isEmpty())
        order << "wayland";
    return order.join(';');
}

QString DisplayEnvironment::Describe(const QString& running) const
{
    // The copy holds one display only, so the inner call, with no running platform, names just
    // that one.
    if (running == "xcb" && !x.isEmpty())
        return DisplayEnvironment { {}, x, {} }.Describe();
    if (running.startsWith("wayland") && !wayland.isEmpty())
        return DisplayEnvironment { {}, {}, wayland }.Describe();
    if (!platform.isEmpty())
        return QString("the display of the Qt platform '%1'").arg(Echoed(platform));
    QStringList displays;
    if (!x.isEmpty())
        displays << QString("the X display '%1'").arg(Echoed(x));
    if (!wayland.isEmpty())
        displays << QString("the Wayland display '%1'").arg(Echoed(wayland));
    return displays.join(" or ");
}

// "wayland-1" in "/run/user/1000" gives "/run/user/1000/wayland-1"; an absolute name needs no
// folder, and a relative one without a folder gives an empty path.
QByteArray DisplayEnvironment::WaylandSocket(const QByteArray& runtimeDir) const
{
    const QByteArray name = wayland.isEmpty() ? QByteArray("wayland-0") : wayland;
    if (name.startsWith('/'))
        return name;
    return runtimeDir.isEmpty() ? QByteArray() : runtimeDir + '/' + name;
}

bool TeardownCanHang(const QString& platformName)
{
    return platformName.startsWith("wayland");
}

QString Echoed(const QByteArray& value)
{
    return OneLine(QString::fromLocal8Bit(value), 60);
}
