// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

struct xkb_compose_state;

// Composes the letters that dead keys and the compose key make, from keysyms, by the
// desktop's compose rules for the locale (and the user's ~/.XCompose). Qt composes only
// for controls that take text; buttons and check boxes get the keys bare.
class KeyComposer {
public:
    enum class Step {
        Outside,    // the key is no part of a sequence: it does its usual work
        Composing,  // the key went into an unfinished sequence
        Composed,   // the key finished a sequence: Composed() holds the text made
    };

    KeyComposer();
    ~KeyComposer();

    Step Feed(quint32 keysym);
    // Drops a sequence begun, as when the keys go to a control that composes its own.
    void Reset();
    QString Composed() const { return composed_; }

private:
    bool Load();

    std::unique_ptr<xkb_compose_state, void (*)(xkb_compose_state*)> state_;
    bool loaded_ { false };
    QString composed_;
};
