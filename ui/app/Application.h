// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"

#include <memory>

class PlatformStart;
class QApplication;
class TForm;

// No display to open a window on; the message says what to do.
class ENoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program: initialise, create the main window, run until it closes.
class TApplication : public TComponent {
public:
    // Only the program's name is taken from the command line; the rest is ignored.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    // Connects to the display and sets up the look every window shares.
    void Initialize();

    // Names the program's desktop entry (its file name without ".desktop"): task bars
    // and window switchers match the windows to it and show the icon it shows, which
    // the program embeds, drawn at each size a window carries, as ":/<name>/icon/<size>.argb" (the pixels of a square
    // image of that size, in premultiplied ARGB32, uncompressed).
    // Call it after Initialize.
    void SetDesktopEntry(const QString& name);

    // Creates a window owned by the application; the first one is the main window.
    template <class F>
    F* CreateForm()
    {
        auto* form = new F(this);
        if (!mainForm_)
            mainForm_ = form;
        return form;
    }

    // Shows the main window and handles events until it is closed.
    void Run();

    // Frees the windows, says the line that tells why the program stops (if any) and
    // gives the program's exit status back. Where Qt's own teardown can hang (on
    // Wayland), the program ends here, with that status.
    int Finish(int status, const QString& line = {});

private:
    QString programName_;
    int argc_ { 1 };
    // The program's name and, where the desktop decides it, "-platform" and the platforms.
    char* argv_[4];
    QByteArray platforms_;
    // Outlives Qt's application, whose last messages it receives.
    std::unique_ptr<PlatformStart> start_;
    std::unique_ptr<QApplication> app_;
    TForm* mainForm_ { nullptr };
};
