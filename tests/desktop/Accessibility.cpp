// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "Eventually.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <stdexcept>

namespace {

// Reads and works other programs' accessibility objects by blocking D-Bus calls, on buses of its
// own. AccessibilityBus starts a session bus, then the launcher on it, and asks the launcher for
// the address of the accessibility bus. Programs started with its environment appear there, and
// WindowOf finds one by process id and returns its window as an Accessible, from which Children
// leads on down the tree. An Accessible holds only a connection, a service and a path, so each
// question goes to the program anew. FocusEvents listens on the same bus instead of asking.
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";

}

Accessible::Accessible(QDBusConnection bus, QString service, QString path)
    : bus_(std::move(bus))
    , service_(std::move(service))
    , path_(std::move(path))
{
}

// Blocks until the reply or for kPatienceMs at most. A failure does not throw but comes back as an
// error message, so the type has to be checked before a reply is unpacked as a list or structure.
QDBusMessage Accessible::Call(const char* interface, const char* method, const QVariantList& arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, interface, method);
    call.setArguments(arguments);
    return bus_.call(call, QDBus::Block, kPatienceMs);
}

// Get wraps the value in a D-Bus variant, which is taken off here. A failed call gives an invalid
// QVariant, which callers turn into an empty string or, for NActions, 0.
QVariant Accessible::Property(const char* interface, const char* name) const
{
    const QDBusMessage reply = Call("org.freedesktop.DBus.Properties", "Get", { interface, name });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QString Accessible::Name() const
{
    return Property(kAccessible, "Name").toString();
}

QString Accessible::Description() const
{
    return Property(kAccessible, "Description").toString();
}

QString Accessible::Role() const
{
    const QDBusMessage reply = Call(kAccessible, "GetRoleName");
    return reply.arguments().value(0).toString();
}

quint64 Accessible::States() const
{
    const QDBusMessage reply = Call(kAccessible, "GetState");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    const QList<uint> words = qdbus_cast<QList<uint>>(reply.arguments().first());
    // The states come as two 32-bit words, the low one first: state 25 is bit 25 of words[0],
    // state 32 would be bit 0 of words[1]. The second word is widened before the shift, since 32
    // places would be too many for a uint.
    return words.size() < 2 ? 0 : quint64(words[0]) | quint64(words[1]) << 32;
}

QRect Accessible::Extents() const
{
    constexpr uint kScreenCoordinates = 0;
    const QDBusMessage reply = Call("org.a11y.atspi.Component", "GetExtents", { kScreenCoordinates });
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    // The four numbers arrive as one structure, which has to be opened before they can be read.
    // Without a reply the rectangle is null.
    const QDBusArgument box = reply.arguments().first().value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

bool Accessible::Is(State state) const
{
    // The shift binds tighter than the &: for Focused, bit 12 moves to the bottom and is kept
    // alone. A failed reading has no bits set, so it says false.
    return States() >> unsigned(state) & 1u;
}

std::vector<Accessible> Accessible::Children() const
{
    std::vector<Accessible> children;
    // An error (the object went away) carries a text, not the list.
    const QDBusMessage reply = Call(kAccessible, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return children;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        // Each entry names its own service, which need not be this object's, so the child takes it
        // from the list.
        children.emplace_back(bus_, service, path.path());
    }
    list.endArray();
    return children;
}

std::vector<Accessible> Accessible::ChildrenWithRole(const QString& role) const
{
    // Asks each child for its role in a call of its own: ten children cost eleven blocking calls.
    std::vector<Accessible> matching;
    for (const Accessible& child : Children()) {
        if (child.Role() == role)
            matching.push_back(child);
    }
    return matching;
}

QStringList Accessible::Actions() const
{
    QStringList names;
    const int count = Property(kAction, "NActions").toInt();
    // A name's place in the list is its action's index, which Do relies on, so no entry may be
    // skipped or reordered.
    for (int i = 0; i < count; ++i)
        names << Call(kAction, "GetName", { i }).arguments().value(0).toString();
    return names;
}

bool Accessible::Do(const QString& action) const
{
    // DoAction takes an index, not a name. An action that is not offered gives -1 and nothing is
    // called.
    const int index = int(Actions().indexOf(action));
    return index >= 0 && Call(kAction, "DoAction", { index }).arguments().value(0).toBool();
}

bool Accessible::GrabFocus() const
{
    return Call("org.a11y.atspi.Component", "GrabFocus").arguments().value(0).toBool();
}

QString Accessible::Text() const
{
    // An end offset of -1 asks for the text up to its end.
    const QDBusMessage reply = Call("org.a11y.atspi.Text", "GetText", { 0, -1 });
    return reply.arguments().value(0).toString();
}

AccessibilityBus::AccessibilityBus()
{
    // The daemon prints its address on standard output, and a whole line there is the sign that it
    // is ready. The wait of 50 ms lets QProcess take in output without an event loop.
    sessionBus_.Start("dbus-daemon", { "--session", "--nofork", "--nopidfile", "--print-address=1" },
        QProcessEnvironment::systemEnvironment(),
        [&] {
            sessionBus_.Process().waitForReadyRead(50);
            return sessionBus_.Process().canReadLine();
        });
    sessionAddress_ = QString::fromLocal8Bit(sessionBus_.Process().readLine()).trimmed();

    // Connection names hold for the whole process, and the destructor closes the connections by
    // these same names.
    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress_, "e2e-session");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress_);
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.remove("DISPLAY");
    // The launcher puts the accessibility bus's socket in the runtime folder, at a path
    // every launcher of the user shares: a second suite would take it over.
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    // Ready once it owns its name: a call to the name before that would have the bus
    // start a second launcher, and the one that loses the name quits.
    launcher_.Start("/usr/libexec/at-spi-bus-launcher", { "--launch-immediately" }, env,
        [&] { return session.interface()->isServiceRegistered("org.a11y.Bus").value(); });

    QString address;
    Eventually(
        [&] {
            const QDBusMessage reply = session.call(
                QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
            address = reply.arguments().value(0).toString();
            return !address.isEmpty();
        });
    if (address.isEmpty()) {
        HelperProcess::CheckAll();
        throw std::runtime_error("the accessibility bus did not come up");
    }
    a11y_ = QDBusConnection::connectToBus(address, "e2e-a11y");
}

AccessibilityBus::~AccessibilityBus()
{
    // Qt keeps a connection open while a QDBusConnection still refers to it, so the copy goes
    // before the names are disconnected. The launcher stops before the session bus it is
    // registered on.
    a11y_.reset();
    QDBusConnection::disconnectFromBus("e2e-a11y");
    QDBusConnection::disconnectFromBus("e2e-session");
    launcher_.Stop();
    sessionBus_.Stop();
}

void AccessibilityBus::AddTo(QProcessEnvironment& environment) const
{
    environment.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress_);
    // Makes Qt programs publish their tree without waiting for a screen reader to be announced.
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

std::optional<Accessible> AccessibilityBus::WindowOf(qint64 pid) const
{
    std::optional<Accessible> window;
    Eventually(
        [&] {
            const QStringList names = a11y_->interface()->registeredServiceNames().value();
            for (const QString& name : names) {
                // Unique names begin with ':' and each connection has one, so the well-known names
                // can be passed over. A name that belongs to another process is skipped too.
                if (!name.startsWith(':') || a11y_->interface()->servicePid(name).value() != uint(pid))
                    continue;
                const std::vector<Accessible> windows = Accessible(*a11y_, name, kRoot).Children();
                // A window without children may still be under construction, so the search goes on
                // until the first window has some. If that does not happen in time, the result is
                // empty.
                if (!windows.empty() && !windows.front().Children().empty()) {
                    window = windows.front();
                    return true;
                }
            }
            return false;
        },
        30000);
    return window;
}

namespace {

QDBusMessage ToRegistry(const char* method, const QString& event)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", method);
    call << event;
    return call;
}

constexpr const char* kFocusEvent = "object:state-changed:focused";

}

FocusEvents::FocusEvents(const AccessibilityBus& bus)
    : bus_(bus.Connection())
{
    // Connected before the event is registered, so that nothing sent in between is missed. The
    // empty service and path match every sender.
    bus_.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", this, SLOT(StateChanged(QDBusMessage)));
    bus_.call(ToRegistry("RegisterEvent", kFocusEvent), QDBus::Block, 2000);
}

FocusEvents::~FocusEvents()
{
    bus_.call(ToRegistry("DeregisterEvent", kFocusEvent), QDBus::Block, 2000);
    bus_.disconnect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", this, SLOT(StateChanged(QDBusMessage)));
}

QString FocusEvents::Last()
{
    // Signals that have arrived reach the slot while events are processed, so without this call
    // last_ could be behind.
    QCoreApplication::processEvents();
    return last_;
}

void FocusEvents::StateChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // The first argument is the state's name, the second 1 when it is gained and 0 when it is
    // lost. Losses are ignored, so last_ keeps its name until another object takes the focus. The
    // event's sender and path identify that object, which is asked for its name at once.
    if (arguments.size() >= 2 && arguments[0].toString() == "focused" && arguments[1].toInt() == 1)
        last_ = Accessible(bus_, message.service(), message.path()).Name();
}
