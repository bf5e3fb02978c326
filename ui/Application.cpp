#include "Application.h"

#include "Accessibility.h"

#include "Font.h"
#include "Form.h"
#include "Platform.h"
#include "Style.h"
#include "Translations.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

QString programNameForMessages;
QString displaysForMessages;
QList<std::pair<QByteArray, QString>> heldMessages;

// While Qt connects to the display, a failure is fatal inside Qt; say it in one
// line with what to do, instead of Qt's lines and abort. What Qt says on the way
// is held back and shown only if the connection succeeds.
void ReportNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({ context.category, message });
        return;
    }
    std::fprintf(stderr, "%s: cannot open %s; start it from a desktop session or under xvfb-run\n",
        qPrintable(programNameForMessages), qPrintable(displaysForMessages));
    std::_Exit(2);
}

// Where a platform tried first could not connect and a later one did, what Qt said
// about the failed attempt (its plugin's category, or the plugin loader's) is no news.
bool AboutAFailedPlatform(const QByteArray& category, const QByteArray& platforms)
{
    const QList<QByteArray> tried = platforms.split(';');
    const qsizetype used = tried.indexOf(QGuiApplication::platformName().toLatin1());
    return used > 0
        && (category == "qt.qpa.plugin" || tried.first(used).contains(category.mid(qstrlen("qt.qpa."))));
}

// Every widget starts in the windows' font, so that a control made before it stands
// on its window measures and lays out its text once, in the font it keeps. Menus, the
// text boxes' own among them, stay in the desktop's font.
void UseTheWindowsFont()
{
    const QFont menus = QApplication::font("QMenu");
    QApplication::setFont(TFont {}.ToQFont());
    QApplication::setFont(menus, "QMenu");
}

}

TApplication::TApplication(const char* programName)
    : TComponent(nullptr)
    , programName_(QString::fromLocal8Bit(programName).section('/', -1))
    , argv_ { const_cast<char*>(programName), nullptr, nullptr, nullptr }
{
}

TApplication::~TApplication()
{
    // Windows go before the Qt application they stand on.
    DestroyComponents();
}

void TApplication::Initialize()
{
    const Desktop desktop = Desktop::FromEnvironment();
    if (!desktop.Any())
        throw ENoDisplay(qPrintable(programName_
            + ": no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "start it from a desktop session or under xvfb-run"));
    platforms_ = desktop.Platforms();
    if (!platforms_.isEmpty()) {
        argv_[argc_++] = const_cast<char*>("-platform");
        argv_[argc_++] = platforms_.data();
    }

    programNameForMessages = programName_;
    displaysForMessages = desktop.Describe();
    QtMessageHandler previous = qInstallMessageHandler(ReportNoDisplay);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    qInstallMessageHandler(previous);
    for (const auto& [category, message] : std::exchange(heldMessages, {})) {
        if (!AboutAFailedPlatform(category, platforms_))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }

    QApplication::setStyle(new TDesktopStyle);
    ChooseReplacementFaces();
    UseTheWindowsFont();
    InstallGermanTranslations(*app_);
    InstallAccessibility();
}

void TApplication::SetDesktopEntry(const QString& name)
{
    // The desktop file name is the Wayland application id; on X11 the desktop matches
    // the windows' class, which is the application name.
    QGuiApplication::setDesktopFileName(name);
    QGuiApplication::setApplicationName(name);
    const QString icon = ":/" + name + "/" + name + ".svg";
    if (QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    app_->exec();
}

int TApplication::Finish(int status)
{
    DestroyComponents();
    mainForm_ = nullptr;
    if (app_ && TeardownCanHang(QGuiApplication::platformName())) {
        // Everything of ours is freed; what is left is Qt's, and the system frees it.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
