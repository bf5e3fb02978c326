// SPDX-License-Identifier: MIT
#pragma once

#include "HelperProcess.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

// AT-SPI states a test asks about (the numbers of AtspiStateType).
enum class State : unsigned { Checked = 4, Enabled = 8, Focused = 12, Sensitive = 24, Showing = 25, Visible = 30 };

// One object of a program's accessibility tree, read straight from the program's
// own connection to the accessibility bus, so every value is fresh.
class Accessible {
public:
    Accessible(QDBusConnection bus, QString service, QString path);

    QString Name() const;
    QString Description() const;
    QString Role() const;
    bool Is(State state) const;
    // All its states at once, as bits by AtspiStateType.
    quint64 States() const;
    std::vector<Accessible> Children() const;
    // The text of a text object, such as a memo.
    QString Text() const;
    // The children with this role, in the order the window holds them.
    std::vector<Accessible> ChildrenWithRole(const QString& role) const;
    // Where the object stands on the screen, as its program reports it.
    QRect Extents() const;
    // The names of the actions the object offers (AT-SPI's Action interface).
    QStringList Actions() const;
    // Performs the action of this name, as a screen reader or a switch does; whether
    // the object offered it and took it.
    bool Do(const QString& action) const;

    // Moves the keyboard focus to the object, as a screen reader or a switch does
    // (AT-SPI's Component.GrabFocus); whether the program took it.
    bool GrabFocus() const;

private:
    QVariant Property(const char* interface, const char* name) const;
    QDBusMessage Call(const char* interface, const char* method, const QVariantList& arguments = {}) const;

    QDBusConnection bus_;
    QString service_;
    QString path_;
};

// A private session bus with the accessibility bus launched on it, as a desktop
// session has. Programs given its environment publish their accessibility tree.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();

    void AddTo(QProcessEnvironment& environment) const;
    QDBusConnection Connection() const { return *a11y_; }
    // The top-level window of the program with this process id, once it is published.
    std::optional<Accessible> WindowOf(qint64 pid) const;

private:
    // The launcher puts the accessibility bus's socket here, not in the home folder
    // where every other suite running at the same time would put its own.
    QTemporaryDir runtime_;
    HelperProcess sessionBus_ { "dbus-daemon" };
    HelperProcess launcher_ { "at-spi-bus-launcher" };
    QString sessionAddress_;
    std::optional<QDBusConnection> a11y_;
};

// The focus as a screen reader hears of it: the events that say an object took the
// focus, listened for from before the programs start (they send only the events some
// listener has asked the registry for).
class FocusEvents : public QObject {
    Q_OBJECT
public:
    explicit FocusEvents(const AccessibilityBus& bus);
    ~FocusEvents() override;
    // The name of the object the last event said took the focus; empty before any.
    QString Last();

private slots:
    void StateChanged(const QDBusMessage& message);

private:
    QDBusConnection bus_;
    QString last_;
};
