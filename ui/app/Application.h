// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"

#include <memory>

class TForm;

// The program: initialise, create the main window, run until it closes.
class TApplication : public TComponent {
public:
    // Only the program's name is taken from the command line; the rest is ignored.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    // Connects to the display and sets up the look every window shares. Without a
    // display to show a window on, ends the program with the line that says why, and
    // status 2.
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

    // Frees the windows and gives the program's exit status back. Where Qt's own
    // teardown can hang (on Wayland), the program ends here, with that status.
    int Finish(int status);
    // Frees the windows and ends the program with the line that tells why it stops, and
    // the status.
    [[noreturn]] void Stop(int status, const QString& line);

private:
    struct Private;

    std::unique_ptr<Private> d_;
    TForm* mainForm_ { nullptr };
};
