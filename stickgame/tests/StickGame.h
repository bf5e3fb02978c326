// SPDX-License-Identifier: MIT
#pragma once

#include "Accessibility.h"
#include "Desktop.h"
#include "StickGameReadings.h"

#include <memory>

// The stick game started on a desktop, played with its pointer, its sticks and texts read
// from the screen and as a screen reader reads them.
class StickGame {
public:
    explicit StickGame(Desktop& desktop);

    // Per slot as the screen shows it: '-' taken, 'o' lying, 'x' marked.
    QString Sticks() { return stickgame::SticksShown(game->Grab()); }
    // The game as a screen reader reads it.
    stickgame::Shown Read() const { return stickgame::ScreenReading(window).Read(); }
    // The count and status texts as a screen reader reads them: "14 / Sie ziehen".
    QString Said() const;
    // Waits for the sticks on the screen, then checks what a screen reader reads, and
    // that every text stands inside the window.
    void Expect(const char* sticks, const char* said);
    // Whether each button is enabled, by name: "Nehmen+ Neu+ Rechner+".
    QString ButtonsEnabled() const;

    // Keys typed one after another, by letter: T Tab, B Shift+Tab, s space, r Return,
    // e the keypad's Enter, u Up, d Down.
    void Keys(const char* keys);
    // The name of the control that has the keyboard focus, as a screen reader reads it
    // ("Nehmen", "Shape5"); empty where none has it.
    QString Focused() const;

    void Mark(int i, int button = 1) { game->Click(stickgame::Stick(i).x(), stickgame::Stick(i).y(), button); }
    void Nehmen() { Press("Button_Nehmen"); }
    void Rechner() { Press("Button_Rechnerzug"); }
    void Neu() { Press("Button_Neu"); }

    const std::unique_ptr<ProgramWindow> game;
    const Accessible window;

private:
    // A click on the middle of the button as the layout stores it.
    void Press(const char* button);
};
