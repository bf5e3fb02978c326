// SPDX-License-Identifier: MIT
// Random user actions on one of the built programs, through a private X server with
// real XTEST input: presses of any mouse button anywhere, double clicks, middle clicks
// with and without a selection owner, drags between the memos, context menus, the
// text editor's keys, typing, accelerators, Tab, Return, space, Escape, and now and
// then a close from the window manager. After every action the program must still run
// with its window, and its invariants must hold as a screen reader and the screen show
// them. A failure prints the seed and the action, to replay it.
//
//     x_soak PROGRAM [ACTIONS [SEED]]

#include "Eventually.h"
#include "Program.h"
#include "SelectionOwner.h"
#include "XServer.h"
#include "XSoakRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>

namespace {

// The desktop around the program: the X server, the buses, selections other programs
// hold, and the random choices.
class Soak {
public:
    Soak(const QString& name, Rules rules, unsigned seed)
        : name_(name)
        , rules_(std::move(rules))
        , random_(seed)
    {
        environment_ = QProcessEnvironment::systemEnvironment();
        // With these two gone, a platform chosen for the calling desktop cannot steer the program
        // away from the private X server.
        environment_.remove("QT_QPA_PLATFORM");
        environment_.remove("WAYLAND_DISPLAY");
        environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
        bus_.AddTo(environment_);
        Launch();
    }

    // One random action; says what it did.
    QString Act()
    {
        // Each test takes the share between the bound before it and its own: 5 in 1000 close the
        // program, 295 press a control, 60 double click, and the last 200 go to MoveKey(). A
        // choice of 430 fails the first three tests and becomes a double click. The order and
        // number of draws are part of what a seed means, so a new draw or a changed bound makes
        // old seeds play differently.
        const int choice = Pick(1000);
        if (choice < 5)
            return CloseAndRestart();
        // Four in five are button 1; the rest split evenly between 2 and 3.
        if (choice < 300)
            return Press(Control(), Pick(100) < 80 ? 1 : Pick(2) ? 2 : 3);
        if (choice < 380)
            return Press(Anywhere(), 1 + Pick(3));
        if (choice < 440) {
            const QPoint at = Pick(2) ? Control() : Anywhere();
            program_->DoubleClick(at.x(), at.y(), 1 + Pick(3));
            return Where("double click", at);
        }
        if (choice < 500)
            return MiddleClickWithSelection();
        if (choice < 530)
            return DragBetweenMemos();
        if (choice < 560)
            return ContextMenu();
        if (choice < 680)
            return EditorKey();
        if (choice < 740)
            return TypeText();
        if (choice < 800)
            return Accelerator();
        return MoveKey();
    }

    QString Check()
    {
        QString problem;
        // The state settles once the program has handled the last input (its screen a
        // moment later); a broken invariant stays broken.
        Handled();
        if (program_->Alive() && Eventually([&] { return (problem = invariant_()).isEmpty(); }))
            return {};
        if (!program_->Alive())
            return "the program " + program_->Ending() + " or lost its window";
        return problem;
    }

    int Closes() const { return closes_; }
    int Close() { return program_->Close(); }

private:
    void Launch()
    {
        program_ = std::make_unique<Program>(x_, QString(PROGRAMS_DIR "/%1/%1").arg(name_), environment_);
        window_ = bus_.WindowOf(program_->Pid());
        if (!window_)
            throw std::runtime_error("the program published no accessible window");
        invariant_ = rules_.watch(*program_, *window_);
    }

    // Returns once the program has handled the input sent to it so far, so that the
    // next action meets what this one left, at the program's own pace. Its event loop
    // answers a screen reader's question between rounds: a round answers the questions
    // that came before it reads the input that came with them, and hands that input to
    // its windows one round after reading it. The third answer in a row comes after both.
    void Handled() const
    {
        for (int i = 0; i < 3; ++i)
            window_->Role();
    }

    // Gives 0 to n - 1, so n must be at least 1. The standard leaves the distribution's algorithm
    // open, so a seed repeats its choices only with the same standard library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QPoint Inside(const QRect& r) { return { r.x() + Pick(r.width()), r.y() + Pick(r.height()) }; }
    QPoint Control() { return Inside(rules_.controls[Pick(int(rules_.controls.size()))]); }
    // Leaves out a rim of one pixel: a client of 200 by 100 gives x 1 to 198 and y 1 to 98.
    QPoint Anywhere() { return Inside(QRect(QPoint(1, 1), program_->Client().size() - QSize(2, 2))); }
    QPoint Memo() { return rules_.memos.empty() ? Anywhere() : Inside(rules_.memos[Pick(int(rules_.memos.size()))]); }
    static QString Where(const char* what, QPoint at) { return QString("%1 at %2,%3").arg(what).arg(at.x()).arg(at.y()); }

    QString Press(QPoint at, int button)
    {
        program_->Click(at.x(), at.y(), button);
        return Where(qPrintable(QString("press of button %1").arg(button)), at);
    }

    QString CloseAndRestart()
    {
        const int status = program_->Close();
        if (status != 0)
            throw std::runtime_error(QString("closing the window ended the program with status %1").arg(status).toStdString());
        ++closes_;
        try {
            Launch();
        } catch (const std::exception& error) {
            // When Act() throws, main() still holds the text of the action before, so the message
            // itself has to say that the restart failed.
            throw std::runtime_error(std::string("after a close from the window manager, the new start: ") + error.what());
        }
        return "close from the window manager, and a new start";
    }

    QString MiddleClickWithSelection()
    {
        QString offer;
        // The owner stays until the next action of this kind, so the actions in between run
        // against it too. Letting it go first keeps at most one at a time.
        owner_.reset();
        switch (Pick(4)) {
        case 0:
            x_.DropSelections();
            offer = "no selection";
            break;
        case 1:
            owner_.emplace(x_.DisplayName(), SelectionOwner::Offer::Nothing);
            offer = "a selection of no types";
            break;
        case 2:
            owner_.emplace(x_.DisplayName(), SelectionOwner::Offer::NoText);
            offer = "a selection of an image";
            break;
        default:
            owner_.emplace(x_.DisplayName(), SelectionOwner::Offer::Text, "Einfügen ä");
            offer = "a selected text";
        }
        const QPoint at = Pick(4) ? Memo() : Anywhere();
        program_->Click(at.x(), at.y(), 2);
        return Where(qPrintable("middle click with " + offer), at);
    }

    QString DragBetweenMemos()
    {
        const QPoint from = Memo(), to = Memo();
        program_->DoubleClick(from.x(), from.y());
        x_.Drag(program_->At(from.x(), from.y()), program_->At(to.x(), to.y()), [] { return true; }, [this] { Handled(); });
        return QString("drag from %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }

    QString ContextMenu()
    {
        const QPoint at = Memo();
        program_->Click(at.x(), at.y(), 3);
        if (Pick(2)) {
            program_->Key(XK_Escape);
            return Where("context menu, closed with Escape", at);
        }
        // Somewhere on the menu that opens below and right of the pointer.
        const QPoint item = at + QPoint(10 + Pick(100), 5 + Pick(180));
        // The offsets run from 10 to 109 across and 5 to 184 down, so after a click at 50,40 the
        // press falls within 60 to 159 and 45 to 224. It may miss the menu and land beside it.
        program_->Click(item.x(), item.y());
        return Where("context menu", at) + QString(", then a press at %1,%2").arg(item.x()).arg(item.y());
    }

    QString EditorKey()
    {
        static const std::pair<unsigned long, std::vector<unsigned long>> keys[] = {
            { XK_a, { XK_Control_L } }, { XK_c, { XK_Control_L } }, { XK_v, { XK_Control_L } },
            { XK_x, { XK_Control_L } }, { XK_z, { XK_Control_L } }, { XK_y, { XK_Control_L } },
            { XK_Insert, { XK_Shift_L } }, { XK_BackSpace, {} }, { XK_Delete, {} }, { XK_Home, { XK_Shift_L } },
        };
        const auto& [key, modifiers] = keys[Pick(std::size(keys))];
        Key(key, modifiers);
        // The keysym is printed in hex without its modifiers: XK_BackSpace reads ff08, and Ctrl
        // with a reads 61.
        return QString("editor key %1").arg(key, 0, 16);
    }

    QString TypeText()
    {
        static const char* words[] = { "abc", "Tip", "x y", "12", "Wort\n" };
        const char* word = words[Pick(std::size(words))];
        program_->Type(word);
        return QString("typing \"%1\"").arg(word);
    }

    QString Accelerator()
    {
        // The umlaut may be missing from the server's keyboard; XServer::Key() then binds it to a
        // spare key on first use. Alt and Shift are drawn separately, so the bare letter comes up
        // one time in four.
        const unsigned long letter = Pick(2) ? XK_e : XK_adiaeresis;
        std::vector<unsigned long> modifiers;
        if (Pick(2))
            modifiers.push_back(XK_Alt_L);
        if (Pick(2))
            modifiers.push_back(XK_Shift_L);
        Key(letter, modifiers);
        return QString("accelerator %1 with %2 modifiers").arg(letter == XK_e ? "E" : "Ä").arg(modifiers.size());
    }

    QString MoveKey()
    {
        static const std::pair<unsigned long, std::vector<unsigned long>> keys[] = {
            { XK_Tab, {} }, { XK_Tab, { XK_Shift_L } }, { XK_Return, {} }, { XK_KP_Enter, {} },
            { XK_space, {} }, { XK_Escape, {} }, { XK_Up, {} }, { XK_Down, {} },
        };
        const auto& [key, modifiers] = keys[Pick(std::size(keys))];
        Key(key, modifiers);
        return QString("key %1").arg(key, 0, 16);
    }

    void Key(unsigned long key, const std::vector<unsigned long>& modifiers)
    {
        // No window manager hands out the focus, so it is set before each key. The window is asked
        // for again because a restart changes it.
        x_.Focus(program_->Window());
        x_.Key(key, modifiers);
    }

    QString name_;
    Rules rules_;
    std::mt19937 random_;
    XServer x_;
    AccessibilityBus bus_;
    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    std::unique_ptr<Program> program_;
    std::optional<Accessible> window_;
    std::function<QString()> invariant_;
    std::optional<SelectionOwner> owner_;
    int closes_ { 0 };
};

}

Rules Places(const WindowModel& window)
{
    Rules rules;
    for (const ModelledControl& control : window.controls) {
        if (control.kind == "TMemo")
            rules.memos.push_back(control.bounds);
        else if (control.kind != "TLabel")
            rules.controls.push_back(control.bounds);
    }
    return rules;
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::map<QString, std::function<Rules()>> programs { { "tipcard", TipCardRules },
        { "stickgame", StickGameRules }, { "shapecycle", ShapeCycleRules }, { "clickswap", ClickSwapRules } };
    const QString name = argc > 1 ? argv[1] : "";
    if (!programs.contains(name)) {
        std::fprintf(stderr, "usage: x_soak tipcard|stickgame|shapecycle|clickswap [ACTIONS [SEED]]\n");
        return 2;
    }
    const long actions = argc > 2 ? std::atol(argv[2]) : 300;
    const unsigned seed = argc > 3 ? unsigned(std::strtoul(argv[3], nullptr, 10))
                                   : unsigned(std::chrono::system_clock::now().time_since_epoch().count());
    const QByteArray program = name.toLocal8Bit();
    long done = 0;
    QString action = "the start";
    try {
        QElapsedTimer timer;
        timer.start();
        Soak soak(name, programs.at(name)(), seed);
        for (done = 1; done <= actions; ++done) {
            action = soak.Act();
            if (const QString problem = soak.Check(); !problem.isEmpty())
                throw std::runtime_error(problem.toStdString());
        }
        action = "the last close";
        if (const int status = soak.Close(); status != 0)
            throw std::runtime_error(QString("closing the window ended the program with status %1").arg(status).toStdString());
        const double seconds = timer.elapsed() / 1000.0;
        std::printf("x_soak %s: %ld actions, %d closes and new starts, seed %u: invariants held; %.1f s, %.0f ms an action\n",
            program.constData(), actions, soak.Closes(), seed, seconds, seconds * 1000 / double(actions));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "x_soak %s: seed %u, action %ld of %ld (%s): %s\nreplay: x_soak %s %ld %u\n",
            program.constData(), seed, done, actions, qPrintable(action), error.what(), program.constData(), done, seed);
        return 1;
    }
}
