#include "Application.h"

#include "Accessibility.h"

#include "Font.h"
#include "Form.h"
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
QStringList heldMessages;

// While Qt connects to the display, a failure is fatal inside Qt; say it in one
// line with what to do, instead of Qt's lines and abort. What Qt says on the way
// is held back and shown only if the connection succeeds.
void ReportNoDisplay(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages << message;
        return;
    }
    std::fprintf(stderr, "%s: cannot open the display '%s'; start it from a desktop session or under xvfb-run\n",
        qPrintable(programNameForMessages), qgetenv("DISPLAY").constData());
    std::_Exit(2);
}

}

TApplication::TApplication(const char* programName)
    : TComponent(nullptr)
    , programName_(QString::fromLocal8Bit(programName).section('/', -1))
    , argv_ { const_cast<char*>(programName), nullptr }
{
}

TApplication::~TApplication()
{
    // Windows go before the Qt application they stand on.
    DestroyComponents();
}

void TApplication::Initialize()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw ENoDisplay(qPrintable(programName_
            + ": no display to show the window on (DISPLAY is not set); start it from a desktop session or under xvfb-run"));

    programNameForMessages = programName_;
    QtMessageHandler previous = qInstallMessageHandler(ReportNoDisplay);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));

    QApplication::setStyle(new TDesktopStyle);
    SubstituteMissingFonts();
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
