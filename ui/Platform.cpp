// SPDX-License-Identifier: MIT
#include "Platform.h"

#include <QStringList>
#include <QtGlobal>

Desktop Desktop::FromEnvironment()
{
    return { qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY") };
}

QByteArray Desktop::Platforms() const
{
    // The user's own choice of platform wins: with an empty result, TApplication::Initialize adds
    // no -platform argument and Qt follows the variable.
    if (!platform.isEmpty())
        return {};
    QList<QByteArray> order;
    if (!x.isEmpty())
        order << "xcb";
    if (!wayland.isEmpty())
        order << "wayland";
    // With both displays set this gives "xcb;wayland", which Qt tries from left to right, so X is
    // preferred.
    return order.join(';');
}

QString Desktop::Describe() const
{
    if (!platform.isEmpty())
        return QString("the display of the Qt platform '%1'").arg(QString::fromLocal8Bit(platform));
    QStringList displays;
    if (!x.isEmpty())
        displays << QString("the X display '%1'").arg(QString::fromLocal8Bit(x));
    if (!wayland.isEmpty())
        displays << QString("the Wayland display '%1'").arg(QString::fromLocal8Bit(wayland));
    return displays.join(" or ");
}

bool TeardownCanHang(const QString& platformName)
{
    // The prefix also covers variants such as "wayland-egl"; TApplication::Finish then exits
    // without destroying the QApplication.
    return platformName.startsWith("wayland");
}
