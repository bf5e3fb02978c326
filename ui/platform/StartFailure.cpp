// SPDX-License-Identifier: MIT
#include "ui/platform/StartFailure.h"

#include "ui/core/OneLine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Qt names some causes only in the text of its messages. These texts were seen on
// Qt 6.4.2 and 6.8.2; where a release words them otherwise, the line falls back to
// what Qt said.
namespace QtSays {
// A warning of category qt.qpa.plugin for each platform that is not there.
const char* const kNoSuchPlatform = "Could not find the Qt platform plugin";
// Every warning of that category names a platform plugin.
const char* const kAboutAPlatform = "Qt platform plugin";
const char* const kPluginCategory = "qt.qpa.plugin:";
// The fatal message's list of the platforms there are, after this.
const char* const kPlatformsThere = "Available platform plugins are:";
// The Wayland connection failed; Qt ends the program next.
const char* const kWaylandConnectionBroke[] = { "The Wayland connection broke",
    "The Wayland connection experienced a fatal error" };
}

const char* const kWhatToDo = "start it from a desktop session or under xvfb-run (packages xvfb and xauth)";
// The reason an X.Org server (Xorg, Xvfb, Xwayland) gives in its refusal where every
// client slot is taken, whatever the client brought.
const char* const kXServerFull = "Maximum number of clients reached";
const char* const kWaylandPlatformMissing = "Qt's Wayland platform is not installed (package qt6-wayland)";

// The last line of text that says something, in one line of reasonable length.
QString LastLine(const QString& text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QString line = lines.isEmpty() ? QString() : lines.last().trimmed();
    if (line.startsWith("error: "))
        line.remove(0, qstrlen("error: "));
    if (line.endsWith('.'))
        line.chop(1);
    return line.size() > 200 ? line.left(200) + "…" : line;
}

QString WaylandSocket(const StartFacts& facts)
{
    return OneLine(QString::fromLocal8Bit(facts.environment.WaylandSocket(facts.runtimeDir)), 120);
}

// Why the Wayland socket could not be connected to, where that is the cause: no
// compositor there, or one that lets in only its own user.
QString WaylandSocketReason(const StartFacts& facts)
{
    switch (facts.waylandSocketRefusal) {
    case 0:
        return {};
    case ENOENT:
    case ECONNREFUSED:
        return "no Wayland compositor answers at '" + WaylandSocket(facts) + "'";
    case EACCES:
    case EPERM:
        return QString("the Wayland socket '%1' refused access (%2)")
            .arg(WaylandSocket(facts), QString::fromLocal8Bit(std::strerror(facts.waylandSocketRefusal)));
    default:
        return QString("the Wayland socket '%1' cannot be connected to (%2)")
            .arg(WaylandSocket(facts), QString::fromLocal8Bit(std::strerror(facts.waylandSocketRefusal)));
    }
}

// No display of the environment's could be opened: why, as far as can be told.
QString NoDisplayLine(const StartFacts& facts)
{
    const DisplayEnvironment& environment = facts.environment;
    // An X server that is there but refuses the program has said why; libxcb wrote it.
    if (!environment.x.isEmpty() && facts.xServerListens) {
        const QString said = facts.output.section('\n', 0, 0).trimmed();
        // Most refusals are the authority's; a full server refuses whatever was brought.
        const char* const hint = said.startsWith(kXServerFull)
            ? "it takes no more programs: end one of those on that display, then start this one again"
            : "the X authority cookie may be missing or stale (XAUTHORITY, or after sudo or su)";
        return QString("the X server of the display '%1' refused the connection%2; %3")
            .arg(Echoed(environment.x), said.isEmpty() ? QString() : " (" + OneLine(said) + ")", hint);
    }
    if (!environment.wayland.isEmpty() && environment.x.isEmpty()) {
        if (facts.waylandPlatformMissing)
            return QString("cannot open %1: %2").arg(environment.Describe(), kWaylandPlatformMissing);
        // Another user's compositor (after sudo or su): its socket lets in its own user only.
        if (facts.waylandSocketRefusal == EACCES || facts.waylandSocketRefusal == EPERM)
            return QString("cannot open %1: %2; start it as the user whose desktop session it is")
                .arg(environment.Describe(), WaylandSocketReason(facts));
    }
    // A relative Wayland display name is looked for in the runtime folder.
    if (!environment.wayland.isEmpty() && !environment.wayland.startsWith('/') && facts.runtimeDir.isEmpty())
        return QString("cannot open %1: XDG_RUNTIME_DIR, the folder it is looked for in, is not set").arg(environment.Describe());
    return QString("cannot open %1; %2").arg(environment.Describe(), kWhatToDo);
}

// Why the platform the user chose could not start.
QString Reason(const StartFacts& facts)
{
    if (facts.platformLoaded && !facts.fatal.isEmpty()) {
        // The platform itself gave up; its last word says why.
        return LastLine(facts.fatal);
    }
    if (facts.environment.platform.startsWith("wayland")) {
        if (facts.waylandPlatformMissing)
            return kWaylandPlatformMissing;
        if (QString socket = WaylandSocketReason(facts); !socket.isEmpty())
            return socket;
    }
    const qsizetype missing = facts.qtSaid.filter(QtSays::kNoSuchPlatform).size();
    if (missing > 0 && missing == facts.qtSaid.filter(QtSays::kAboutAPlatform).size()) {
        QStringList there = LastLine(facts.fatal.section(QtSays::kPlatformsThere, 1)).split(", ", Qt::SkipEmptyParts);
        there.sort();
        return there.isEmpty() ? "there is no such platform" : "there is no such platform (there are " + there.join(", ") + ")";
    }
    if (QString output = LastLine(facts.output); !output.isEmpty())
        return output;
    // All that was said, since which line names the cause differs between platforms.
    QStringList lines;
    for (const QString& said : facts.qtSaid) {
        if (!said.startsWith(QtSays::kPluginCategory))
            lines << LastLine(said.section(": ", 1));
    }
    lines.removeDuplicates();
    return lines.join("; ");
}

}

bool QtSaysTheWaylandConnectionBroke(const QString& message)
{
    return std::ranges::any_of(QtSays::kWaylandConnectionBroke, [&](const char* said) { return message.startsWith(said); });
}

QString StartFailureLine(const StartFacts& facts)
{
    const DisplayEnvironment& environment = facts.environment;
    if (!environment.Any())
        return facts.program + ": no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); " + kWhatToDo;
    if (environment.platform.isEmpty())
        return facts.program + ": " + NoDisplayLine(facts);

    QString reason = Reason(facts);
    if (reason.isEmpty())
        reason = facts.platformLoaded ? "it found no screen" : "Qt gave no reason";

    QString instead = kWhatToDo;
    if (!environment.x.isEmpty() && !environment.platform.startsWith("xcb"))
        instead = QString("unset QT_QPA_PLATFORM to use the X display '%1'").arg(Echoed(environment.x));
    else if (!environment.wayland.isEmpty() && !environment.platform.startsWith("wayland"))
        instead = QString("unset QT_QPA_PLATFORM to use the Wayland display '%1'").arg(Echoed(environment.wayland));
    return QString("%1: the Qt platform '%2' that QT_QPA_PLATFORM names could not start: %3; %4")
        .arg(facts.program, Echoed(environment.platform), OneLine(reason), instead);
}
