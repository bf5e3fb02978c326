// SPDX-License-Identifier: MIT
#include "ui/app/Application.h"

#include "ui/app/Accessibility.h"
#include "ui/app/Style.h"
#include "ui/controls/Form.h"
#include "ui/core/FontOnScreen.h"
#include "ui/core/ProgramLanguage.h"
#include "ui/platform/FontConfiguration.h"
#include "ui/platform/InputMethod.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformStart.h"
#include "ui/platform/ProgramEnd.h"
#include "ui/platform/StartFailure.h"
#include "ui/platform/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// Every widget starts in the windows' font, so that a control made before it stands
// on its window measures and lays out its text once, in the font it keeps. Menus, the
// text boxes' own among them, stay in the desktop's font, which the style gives them.
void UseTheWindowsLook()
{
    QApplication::setStyle(new FormStyle(QApplication::font("QMenu")));
    QApplication::setFont(ToQFont(TFont {}));
}
}

struct TApplication::Private {
    QString programName;
    int argc { 1 };
    // The program's name and, where the desktop decides it, "-platform" and the
    // platforms; Qt's application keeps both for its life.
    char* argv[4];
    QByteArray platforms;
    // Outlives Qt's application, whose last messages it receives.
    std::unique_ptr<PlatformStart> start;
    std::unique_ptr<QApplication> app;
};

TApplication::TApplication(const char* programName)
    : TComponent(nullptr)
    , d_(new Private { Echoed(QByteArray(programName).split('/').last()), 1,
          { const_cast<char*>(programName), nullptr, nullptr, nullptr }, {}, {}, {} })
{
}

TApplication::~TApplication()
{
    // Windows go before the Qt application they stand on.
    DestroyComponents();
    if (d_->start)
        d_->start->QtEnds();
}

void TApplication::Initialize()
{
    const DisplayEnvironment environment = DisplayEnvironment::FromEnvironment();
    if (!environment.Any()) {
        StartFacts facts;
        facts.program = d_->programName;
        EndProgram(StartFailureLine(facts), 2);
    }
    d_->platforms = environment.Platforms();
    if (!d_->platforms.isEmpty()) {
        d_->argv[d_->argc++] = const_cast<char*>("-platform");
        d_->argv[d_->argc++] = d_->platforms.data();
    }

    LoadFontConfiguration();
    d_->start = std::make_unique<PlatformStart>(d_->programName, environment, d_->platforms);
    {
        const InputMethodForStart inputMethod(TypedText::AnyTaken());
        d_->app = std::make_unique<QApplication>(d_->argc, d_->argv);
    }
    d_->start->Connected();

    UseTheWindowsLook();
    InstallTranslations(*d_->app, ProgramLanguage());
    InstallAccessibility();
}

namespace {

// A folder of the embedded resources, listed straight from their tree: QDir would list
// it through the file engines, iterators and sorting of a real folder.
struct EmbeddedFolder : QResource {
    using QResource::QResource;
    using QResource::children;
};

}

void TApplication::SetDesktopEntry(const QString& name)
{
    // The desktop file name is the Wayland application id; on X11 the desktop matches
    // the windows' class, which is the application name.
    QGuiApplication::setDesktopFileName(name);
    QGuiApplication::setApplicationName(name);
    // The icon comes drawn at the sizes a window carries, so no SVG is read at start,
    // and as bare pixels, so none is decoded either.
    const EmbeddedFolder drawn(":/" + name + "/icon");
    QIcon icon;
    for (const QString& file : drawn.children()) {
        const QResource pixels(drawn.fileName() + '/' + file);
        const int size = file.section('.', 0, 0).toInt();
        if (size > 0 && pixels.compressionAlgorithm() == QResource::NoCompression
            && pixels.size() == qint64(size) * size * 4)
            icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    d_->app->exec();
}

int TApplication::Finish(int status)
{
    // The windows go first, with all they own.
    DestroyComponents();
    mainForm_ = nullptr;
    // Everything of ours is freed; what is left is Qt's, and the system frees it.
    if (d_->app && TeardownCanHang(QGuiApplication::platformName()))
        EndProgram({}, status);
    return status;
}

void TApplication::Stop(int status, const QString& line)
{
    DestroyComponents();
    mainForm_ = nullptr;
    EndProgram(line, status);
}

