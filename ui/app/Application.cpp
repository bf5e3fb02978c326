// SPDX-License-Identifier: MIT
#include "ui/app/Application.h"

#include "ui/app/Accessibility.h"

#include "ui/app/Style.h"
#include "ui/controls/Form.h"
#include "ui/core/FontOnScreen.h"
#include "ui/core/ProgramLanguage.h"
#include "ui/platform/FontConfiguration.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformStart.h"
#include "ui/platform/Translations.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdio>

namespace {

// Every widget starts in the windows' font, so that a control made before it stands
// on its window measures and lays out its text once, in the font it keeps. Menus, the
// text boxes' own among them, stay in the desktop's font.
void UseTheWindowsFont()
{
    const QFont menus = QApplication::font("QMenu");
    QApplication::setFont(ToQFont(TFont {}));
    QApplication::setFont(menus, "QMenu");
}

}

TApplication::TApplication(const char* programName)
    : TComponent(nullptr)
    , programName_(Echoed(QByteArray(programName).split('/').last()))
    , argv_ { const_cast<char*>(programName), nullptr, nullptr, nullptr }
{
}

TApplication::~TApplication()
{
    // Windows go before the Qt application they stand on.
    DestroyComponents();
    if (start_)
        start_->QtEnds();
}

void TApplication::Initialize()
{
    const DisplayEnvironment environment = DisplayEnvironment::FromEnvironment();
    if (!environment.Any())
        throw ENoDisplay(qPrintable(programName_
            + ": no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
              "start it from a desktop session or under xvfb-run (packages xvfb and xauth)"));
    platforms_ = environment.Platforms();
    if (!platforms_.isEmpty()) {
        argv_[argc_++] = const_cast<char*>("-platform");
        argv_[argc_++] = platforms_.data();
    }

    LoadFontConfiguration();
    start_ = std::make_unique<PlatformStart>(programName_, environment, platforms_);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    if (const QString failure = start_->Succeeded(); !failure.isEmpty())
        throw ENoDisplay(qPrintable(failure));

    QApplication::setStyle(new FormStyle);
    ChooseReplacementFaces();
    UseTheWindowsFont();
    InstallTranslations(*app_, ProgramLanguage());
    InstallAccessibility();
}

void TApplication::SetDesktopEntry(const QString& name)
{
    // The desktop file name is the Wayland application id; on X11 the desktop matches
    // the windows' class, which is the application name.
    QGuiApplication::setDesktopFileName(name);
    QGuiApplication::setApplicationName(name);
    // The icon comes drawn at the sizes a window carries, so no SVG is read at start,
    // and as bare pixels, so none is decoded either.
    const QDir drawn(":/" + name + "/icon");
    QIcon icon;
    for (const QString& file : drawn.entryList(QDir::Files)) {
        const QResource pixels(drawn.filePath(file));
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
    app_->exec();
}

int TApplication::Finish(int status, const QString& line)
{
    DestroyComponents();
    mainForm_ = nullptr;
    if (!line.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(line));
    // Everything of ours is freed; what is left is Qt's, and the system frees it.
    if (app_ && TeardownCanHang(QGuiApplication::platformName()))
        PlatformStart::End({}, status);
    return status;
}
