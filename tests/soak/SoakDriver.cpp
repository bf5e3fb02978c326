// SPDX-License-Identifier: MIT
#include "SoakDriver.h"
#include "ui/core/WidgetOf.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// SoakMain prepares the headless platform and reads the arguments; the program's own function then
// builds its window and passes it to RunSoak, which shows it and alternates one random action with
// one call of the invariant until the first failure or the last action. Every choice draws from
// the driver's single generator, seeded once, so adding, removing or reordering a draw changes
// what an old seed plays.
const Qt::MouseButton kButtons[] = { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton };

struct Keystroke {
    Qt::Key key;
    // UTF-8, decoded in Type(); empty for keys sent without text.
    const char* text;
};

const Keystroke kKeys[] = {
    { Qt::Key_Tab, "" }, { Qt::Key_Space, " " }, { Qt::Key_Return, "\r" }, { Qt::Key_E, "e" },
    { Qt::Key_A, "a" }, { Qt::Key_N, "n" }, { Qt::Key_Adiaeresis, "ä" }, { Qt::Key_1, "1" },
    { Qt::Key_Backspace, "" }, { Qt::Key_Left, "" }, { Qt::Key_Down, "" }, { Qt::Key_Backtab, "" },
};

// A right press on a memo opens its context menu, which would take the next press
// for itself; the user closes it again as soon as it is shown.
class PopupCloser : public QObject {
protected:
    // Installed on the application, so it sees the events of all its widgets, whichever of them
    // opens a popup.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the widget has handled its own Show event, so the close is queued
        // and not called from here.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->windowType() == Qt::Popup)
                QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        // Nothing is swallowed; the popup still receives the event.
        return false;
    }
};

}

SoakDriver::SoakDriver(TForm& form, unsigned seed)
    : form_(form)
    , random_(seed)
{
}

QString SoakDriver::Act()
{
    // Cleared first, so that after a key or a press beside the controls Pressed() does not name
    // the target of an earlier action.
    pressed_ = nullptr;
    // One action in three is a key, the other two are presses.
    return std::uniform_int_distribution(0, 2)(random_) == 0 ? Type() : Press();
}

QString SoakDriver::Press()
{
    const Qt::MouseButton button = kButtons[std::uniform_int_distribution(0, 2)(random_)];
    QPoint at;
    // Mostly on a control, sometimes anywhere in the window.
    const std::vector<TControl*> controls = form_.ComponentsOf<TControl>();
    // The range runs one past the last index: with 4 controls the draw is 0 to 4, and 4 means
    // anywhere in the window. A hidden control leads to the same branch.
    const int index = std::uniform_int_distribution<int>(0, int(controls.size()))(random_);
    TControl* control = index < int(controls.size()) ? controls[size_t(index)] : nullptr;
    if (control && control->Visible()) {
        // The last pixel inside is Width - 1. The floor of 0 keeps the range valid for a control
        // without width or height, where it would otherwise end at -1.
        at = QPoint(control->Left() + std::uniform_int_distribution(0, std::max(0, control->Width() - 1))(random_),
            control->Top() + std::uniform_int_distribution(0, std::max(0, control->Height() - 1))(random_));
        pressed_ = control;
    } else {
        at = QPoint(std::uniform_int_distribution(0, form_.ClientWidth() - 1)(random_),
            std::uniform_int_distribution(0, form_.ClientHeight() - 1)(random_));
    }
    // QTest reads the point (0,0) as "the middle of the window".
    if (at.isNull())
        at = QPoint(1, 0);
    QWindow* window = WidgetOf(form_)->windowHandle();
    // One press in ten is a double click.
    const bool twice = std::uniform_int_distribution(0, 9)(random_) == 0;
    if (twice)
        QTest::mouseDClick(window, button, Qt::NoModifier, at);
    else
        QTest::mouseClick(window, button, Qt::NoModifier, at);
    // More than a report: invariants receive this text, and the clickswap soak recognises a single
    // press by its leading "press".
    return QString("%1 button %2 at %3,%4").arg(twice ? "double click" : "press").arg(int(button)).arg(at.x()).arg(at.y());
}

QString SoakDriver::Type()
{
    const Keystroke& stroke = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random_)];
    Qt::KeyboardModifiers modifiers;
    QString text = QString::fromUtf8(stroke.text);
    // 1 is Shift and 2 is Alt; 0 and 3 leave the key plain, so half of the strokes carry no
    // modifier.
    switch (std::uniform_int_distribution(0, 3)(random_)) {
    case 1:
        modifiers = Qt::ShiftModifier;
        // The events carry their text ready-made, so Shift has to be applied to it here: "ä"
        // becomes "Ä", while "1" stays "1".
        text = text.toUpper();
        break;
    case 2:
        modifiers = Qt::AltModifier;
        break;
    default:
        break;
    }
    QWindow* window = WidgetOf(form_)->windowHandle();
    QTest::sendKeyEvent(QTest::Press, window, stroke.key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, window, stroke.key, text, modifiers);
    return QString("key %1 '%2' modifiers %3").arg(stroke.key, 0, 16).arg(text).arg(int(modifiers), 0, 16);
}

int RunSoak(const char* program, TForm& form, long actions, unsigned seed,
    const std::function<QString(const SoakDriver&, const QString& action)>& invariant)
{
    form.Show();
    WidgetOf(form)->activateWindow();
    // An unexposed window ends the run with status 1 before any action is played.
    if (!QTest::qWaitForWindowExposed(WidgetOf(form))) {
        std::fprintf(stderr, "%s: the window did not come up\n", program);
        return 1;
    }
    SoakDriver driver(form, seed);
    PopupCloser closePopups;
    // Needs no matching removal: Qt drops the filter when closePopups is destroyed at the end of
    // this function.
    qApp->installEventFilter(&closePopups);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < actions; ++i) {
        const QString action = driver.Act();
        // An empty string means the invariant holds; any other text is the reason it broke and
        // ends the run.
        const QString broken = invariant(driver, action);
        if (!broken.isEmpty()) {
            std::fprintf(stderr, "%s: seed %u, action %ld (%s): %s\n", program, seed, i, qPrintable(action),
                qPrintable(broken));
            return 1;
        }
    }
    // The repaints the last actions asked for count too.
    QCoreApplication::processEvents();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %ld random actions, seed %u, invariants held, %.1f s (%.0f actions/s)\n", program, actions,
        seed, seconds, actions / seconds);
    return 0;
}

int SoakMain(int argc, char** argv, const std::function<int(long actions, unsigned seed)>& run)
{
    // Qt reads this when the application object is constructed, so it must be set before run()
    // builds one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Context menus make the offscreen platform say, each time, what it cannot do.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && !message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const long actions = argc > 1 ? std::atol(argv[1]) : 5000;
    // A drawn seed is printed with the result, whether the run passes or fails, and can be given
    // as the second argument to play it again.
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device {}();
    return run(actions, seed);
}
