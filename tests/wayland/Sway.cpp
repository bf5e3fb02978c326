// SPDX-License-Identifier: MIT
#include "Sway.h"

#include "Eventually.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <xkbcommon/xkbcommon.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <unistd.h>

namespace {

// sway will not run as root; the suite then runs it, and wayvnc, as nobody.
constexpr uid_t kNobody = 65534;

constexpr const char* kConfig = "xwayland disable\n"
                                "default_border none\n"
                                "for_window [app_id=\".*\"] floating enable\n"
                                "output HEADLESS-1 resolution 1024x768 position 0 0 scale 1\n";

enum Request : quint32 { RunCommand = 0, GetTree = 4, GetInputs = 100, GetSeats = 101 };

// The command line that runs the program as an unprivileged user where the suite runs as root.
std::pair<QString, QStringList> Unprivileged(const QString& program, const QStringList& arguments)
{
    if (geteuid() != 0)
        return { program, arguments };
    return { "setpriv",
        QStringList { "--reuid=" + QString::number(kNobody), "--regid=" + QString::number(kNobody), "--clear-groups",
            program }
            + arguments };
}

// The one file in the folder whose name matches, or an empty string.
QString Find(const QString& folder, const QString& pattern)
{
    const QStringList found = QDir(folder).entryList({ pattern }, QDir::System | QDir::Files);
    return found.size() == 1 ? folder + '/' + found.front() : QString();
}

std::optional<QRect> FindWindow(const QJsonObject& node, qint64 pid)
{
    if (node.value("pid").toInteger() == pid && node.value("visible").toBool()) {
        const QJsonObject rect = node.value("rect").toObject();
        return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
            rect.value("height").toInt());
    }
    for (const char* children : { "nodes", "floating_nodes" }) {
        for (const QJsonValue child : node.value(children).toArray()) {
            if (auto found = FindWindow(child.toObject(), pid))
                return found;
        }
    }
    return std::nullopt;
}

// The next `size` bytes from the socket; throws, saying `silence`, when they do not come.
QByteArray ReadExactly(QLocalSocket& socket, qsizetype size, const char* silence)
{
    while (socket.bytesAvailable() < size) {
        if (!socket.waitForReadyRead(kPatienceMs)) {
            HelperProcess::CheckAll();
            throw std::runtime_error(silence + (": " + socket.errorString().toStdString()));
        }
    }
    return socket.read(size);
}

QProcessEnvironment ToolEnvironment(const QString& socket)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.insert("WAYLAND_DISPLAY", socket);
    // Its own runtime folder: the compositor's belongs to another user.
    static const QTemporaryDir runtime;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    return env;
}

}

bool Listens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(1000);
    probe.abort();
    return connected;
}

QByteArray RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    const bool ended = tool.waitForFinished(kPatienceMs);
    if (ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return tool.readAllStandardOutput();
    HelperProcess::CheckAll();
    const QString words = QString::fromLocal8Bit(tool.readAllStandardError()).trimmed().section('\n', -1);
    QString how = !ended                        ? QString("did not end in %1 s").arg(kPatienceMs / 1000)
        : tool.error() == QProcess::FailedToStart ? "could not start (" + tool.errorString() + ")"
                                                  : "exited with status " + QString::number(tool.exitCode());
    throw std::runtime_error((program + ' ' + arguments.join(' ') + ' ' + how + ": " + words).toStdString());
}

Sway::Sway()
{
    if (!runtime_.isValid())
        throw std::runtime_error("cannot make a runtime folder for sway");
    const QString config = runtime_.filePath("config");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kConfig) < 0)
        throw std::runtime_error("cannot write sway's configuration");
    file.close();
    if (geteuid() == 0
        && (chown(qPrintable(runtime_.path()), kNobody, kNobody) != 0 || chown(qPrintable(config), kNobody, kNobody) != 0))
        throw std::runtime_error("cannot give sway's runtime folder to nobody");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SWAYSOCK" })
        env.remove(name);
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_RENDERER", "pixman");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.insert("HOME", runtime_.path());
    const auto [program, arguments] = Unprivileged("sway", { "--config", config });
    QString ipcSocket;
    sway_.Start(program, arguments, env, [&] {
        socket_ = Find(runtime_.path(), "wayland-[0-9]");
        ipcSocket = Find(runtime_.path(), "sway-ipc.*.sock");
        return !socket_.isEmpty() && !ipcSocket.isEmpty() && Listens(socket_) && Listens(ipcSocket);
    });
    ipc_.connectToServer(ipcSocket);
    if (!ipc_.waitForConnected(kPatienceMs))
        throw std::runtime_error("cannot talk to sway: " + ipc_.errorString().toStdString());

    // wayvnc gives the seat its virtual pointer and keyboard. wayvnc 0.8 makes them at
    // its start, 0.9 only while a viewer is connected: the suite connects as one.
    env.insert("WAYLAND_DISPLAY", socket_);
    const QString vncSocket = runtime_.filePath("vnc");
    const auto [vnc, vncArguments] = Unprivileged("wayvnc", { "--unix-socket", vncSocket });
    // wayvnc makes its socket's file before it listens on it: it is ready once it
    // takes a connection.
    vnc_.Start(vnc, vncArguments, env, [&] {
        viewer_.abort();
        viewer_.connectToServer(vncSocket);
        return viewer_.waitForConnected(1000);
    });
    GreetAsViewer();
    if (!Eventually([&] {
            const QJsonArray seats = Ask(GetSeats).array();
            return !seats.isEmpty() && seats.first()["capabilities"].toInt() == 3;
        })) {
        HelperProcess::CheckAll();
        throw std::runtime_error("wayvnc gave the seat no pointer and keyboard in " + std::to_string(kPatienceMs / 1000) + " s");
    }
}

void Sway::GreetAsViewer()
{
    // The least of the remote framebuffer protocol (RFC 6143) that makes a viewer:
    // version 3.8, no security, a shared session. The viewer asks for no pictures.
    const auto read = [&](qsizetype size) { return ReadExactly(viewer_, size, "wayvnc did not answer its viewer"); };
    if (!read(12).startsWith("RFB 003."))
        throw std::runtime_error("wayvnc does not speak RFB");
    viewer_.write("RFB 003.008\n");
    const QByteArray types = read(quint8(read(1).at(0)));
    constexpr char kNoSecurity = 1;
    if (!types.contains(kNoSecurity))
        throw std::runtime_error("wayvnc asks its viewer for a password");
    viewer_.write(QByteArray(1, kNoSecurity));
    if (read(4) != QByteArray(4, '\0'))
        throw std::runtime_error("wayvnc refused its viewer");
    constexpr char kShared = 1;
    viewer_.write(QByteArray(1, kShared));
    // The server's init: the framebuffer's size and format, then its name.
    const QByteArray init = read(24);
    const quint32 nameLength = quint32(quint8(init[20])) << 24 | quint32(quint8(init[21])) << 16
        | quint32(quint8(init[22])) << 8 | quint32(quint8(init[23]));
    read(nameLength);
}

Sway::~Sway()
{
    viewer_.abort();
    ipc_.abort();
    vnc_.Stop();
    sway_.Stop();
}

QJsonDocument Sway::Ask(quint32 type, const QByteArray& payload)
{
    // sway's IPC: "i3-ipc", the payload's length and the type in the host's byte order, the payload.
    constexpr qsizetype kHeader = 6 + 2 * sizeof(quint32);
    const quint32 numbers[2] = { quint32(payload.size()), type };
    ipc_.write(QByteArray("i3-ipc") + QByteArray(reinterpret_cast<const char*>(numbers), sizeof numbers) + payload);
    ipc_.flush();
    const auto read = [&](qsizetype size) { return ReadExactly(ipc_, size, "sway did not answer"); };
    const QByteArray header = read(kHeader);
    quint32 length = 0;
    std::memcpy(&length, header.constData() + 6, sizeof length);
    return QJsonDocument::fromJson(read(length));
}

void Sway::End()
{
    vnc_.Stop();
    sway_.Stop();
}

void Sway::Command(const QString& command)
{
    for (const QJsonValue result : Ask(RunCommand, command.toUtf8()).array()) {
        if (!result["success"].toBool())
            throw std::runtime_error(("sway refused '" + command + "': " + result["error"].toString()).toStdString());
    }
}

std::optional<QRect> Sway::WindowOf(qint64 pid)
{
    return FindWindow(Ask(GetTree).object(), pid);
}

void Sway::MoveTo(QPoint screen)
{
    Command(QString("seat seat0 cursor set %1 %2").arg(screen.x()).arg(screen.y()));
}

void Sway::Press(int button)
{
    Command(QString("seat seat0 cursor press button%1").arg(button));
}

void Sway::Release(int button)
{
    Command(QString("seat seat0 cursor release button%1").arg(button));
}

void Sway::Type(const QStringList& arguments)
{
    RunTool("wtype", arguments, ToolEnvironment(socket_));
}

QImage Sway::Grab(const QRect& area)
{
    const QString geometry = QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    const QImage image
        = QImage::fromData(RunTool("grim", { "-g", geometry, "-t", "ppm", "-" }, ToolEnvironment(socket_)), "PPM");
    if (image.isNull())
        throw std::runtime_error("grim gave no picture of " + geometry.toStdString());
    return image.convertToFormat(QImage::Format_RGB32);
}

void Sway::SetScale(int scale)
{
    Command(QString("output HEADLESS-1 scale %1").arg(scale));
}

void Sway::Key(quint32 keysym, const std::vector<quint32>& modifiers)
{
    // The remote framebuffer protocol's key event: type 4, down or up, padding, the keysym.
    const auto send = [&](quint32 sym, bool down) {
        const char event[8] = { 4, char(down), 0, 0, char(sym >> 24), char(sym >> 16), char(sym >> 8), char(sym) };
        viewer_.write(event, sizeof event);
    };
    for (quint32 m : modifiers)
        send(m, true);
    send(keysym, true);
    send(keysym, false);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        send(*m, false);
    ViewerRoundTrip();
}

void Sway::ClickAfterKeys(QPoint screen, int button)
{
    // The remote framebuffer protocol's pointer event: type 5, the buttons held as bits,
    // the place. wayvnc moves its pointer only to a place other than its last one, which
    // sway's own commands may have moved away from since: first a step beside it.
    const auto send = [&](QPoint at, quint8 buttons) {
        const char event[6] = { 5, char(buttons), char(at.x() >> 8), char(at.x()), char(at.y() >> 8), char(at.y()) };
        viewer_.write(event, sizeof event);
    };
    SeparateFromLastClick(screen);
    send(screen + QPoint(1, 0), 0);
    send(screen, 0);
    send(screen, quint8(1 << (button - 1)));
    send(screen, 0);
    ViewerRoundTrip();
    NoteLastClick(screen);
}

void Sway::ViewerRoundTrip()
{
    // wayvnc answers its viewer's messages in order: once it has sent the one pixel asked
    // for, it has handled what came before. (It may not have passed that on to sway yet:
    // sway's commands can still overtake it.)
    const char request[10] = { 3, 0, 0, 0, 0, 0, 0, 1, 0, 1 };
    viewer_.write(request, sizeof request);
    viewer_.flush();
    const auto read = [&](qsizetype size) { return ReadExactly(viewer_, size, "wayvnc sent no picture"); };
    const auto number = [](const QByteArray& bytes, int at, int size) {
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | quint8(bytes[at + i]);
        return value;
    };
    // Before the picture may come what wayvnc tells every viewer unasked: a bell, and the
    // text a program put on the clipboard.
    enum : char { kPicture = 0, kBell = 2, kClipboardText = 3 };
    char type;
    while ((type = read(1).at(0)) != kPicture) {
        if (type == kClipboardText)
            read(number(read(7), 3, 4));
        else if (type != kBell)
            throw std::runtime_error("wayvnc sent its viewer message " + std::to_string(int(type)));
    }
    const QByteArray update = read(3);
    for (quint32 rectangles = number(update, 1, 2); rectangles > 0; --rectangles) {
        const QByteArray header = read(12);
        if (header.mid(8) != QByteArray(4, '\0'))
            throw std::runtime_error("wayvnc sent a picture in an encoding it was not offered");
        read(qsizetype(number(header, 4, 2)) * number(header, 6, 2) * 4);
    }
}

QStringList Sway::KeyboardLayouts()
{
    QStringList layouts;
    for (const QJsonValue input : Ask(GetInputs).array()) {
        if (input.toObject().value("type").toString() == "keyboard")
            layouts << input.toObject().value("xkb_active_layout_name").toString();
    }
    return layouts;
}

QStringList Sway::LayoutNames(const QString& layout, const QString& variant)
{
    const auto context = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    const QByteArray layouts = layout.toUtf8(), variants = variant.toUtf8();
    const xkb_rule_names names { nullptr, nullptr, layouts.constData(), variants.constData(), nullptr };
    const auto keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>(
        context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr,
        &xkb_keymap_unref);
    if (!keymap)
        throw std::runtime_error(("xkbcommon makes no keymap of layout " + layout + " (" + variant + ")").toStdString());
    QStringList found;
    for (xkb_layout_index_t i = 0; i < xkb_keymap_num_layouts(keymap.get()); ++i)
        found << QString::fromUtf8(xkb_keymap_layout_get_name(keymap.get(), i));
    return found;
}

QString Sway::KeyboardsDiffer(const QStringList& layouts, int group)
{
    QStringList differing;
    for (const QJsonValue input : Ask(GetInputs).array()) {
        const QJsonObject keyboard = input.toObject();
        if (keyboard.value("type").toString() != "keyboard")
            continue;
        QStringList has;
        for (const QJsonValue name : keyboard.value("xkb_layout_names").toArray())
            has << name.toString();
        const int active = keyboard.value("xkb_active_layout_index").toInt(-1);
        if (has != layouts || active != group)
            differing << keyboard.value("identifier").toString() + " has " + has.join(", ") + ", group "
                    + QString::number(active);
    }
    return differing.join("; ");
}

void Sway::SetKeyboard(const QString& layout, const QString& variant, const QString& options, int group)
{
    // Each setting compiles a keymap with the others as they stand: the variant of the
    // layout before goes first. Quoted: a comma would part the command in two.
    Command("input type:keyboard xkb_variant \"\"");
    Command(QString("input type:keyboard xkb_layout \"%1\"").arg(layout));
    Command(QString("input type:keyboard xkb_variant \"%1\"").arg(variant));
    Command(QString("input type:keyboard xkb_options \"%1\"").arg(options));
    Command(QString("input type:keyboard xkb_switch_layout %1").arg(group));
}
