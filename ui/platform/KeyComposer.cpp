// SPDX-License-Identifier: MIT
#include "ui/platform/KeyComposer.h"

#include "ui/core/LoadedSymbol.h"

#include <QLoggingCategory>

#include <xkbcommon/xkbcommon-compose.h>

#include <cstdlib>

namespace {

// The keys that begin a sequence in the usual rules. Until one comes, the rules are
// not read: a program whose user never composes never pays for them.
bool BeginsSequence(quint32 keysym)
{
    return keysym == XKB_KEY_Multi_key || (keysym >= XKB_KEY_dead_grave && keysym <= XKB_KEY_dead_longsolidusoverlay);
}

// The locale the compose rules are chosen by, as the C library would take it.
const char* ComposeLocale()
{
    for (const char* name : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return "C";
}

}

KeyComposer::KeyComposer()
    : state_(nullptr, LOADED_SYMBOL(xkb_compose_state_unref))
{
}

KeyComposer::~KeyComposer() = default;

bool KeyComposer::Load()
{
    if (loaded_)
        return state_ != nullptr;
    loaded_ = true;
    if (!LOADED_SYMBOL(xkb_context_new))
        return false;
    xkb_context* context = LOADED_SYMBOL(xkb_context_new)(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return false;
    // What xkbcommon says about the rules (a malformed ~/.XCompose, an unknown locale)
    // is heard as Qt's own keyboard lets it be: only with Qt's keyboard debugging on.
    const QLoggingCategory keyboard("qt.qpa.keyboard");
    LOADED_SYMBOL(xkb_context_set_log_level)(context, keyboard.isDebugEnabled() ? XKB_LOG_LEVEL_DEBUG : XKB_LOG_LEVEL_CRITICAL);
    xkb_compose_table* table = LOADED_SYMBOL(xkb_compose_table_new_from_locale)(context, ComposeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
    LOADED_SYMBOL(xkb_context_unref)(context);
    if (!table)
        return false;
    state_.reset(LOADED_SYMBOL(xkb_compose_state_new)(table, XKB_COMPOSE_STATE_NO_FLAGS));
    LOADED_SYMBOL(xkb_compose_table_unref)(table);
    return state_ != nullptr;
}

void KeyComposer::Reset()
{
    if (state_)
        LOADED_SYMBOL(xkb_compose_state_reset)(state_.get());
}

KeyComposer::Step KeyComposer::Feed(quint32 keysym)
{
    const bool idle = !state_ || LOADED_SYMBOL(xkb_compose_state_get_status)(state_.get()) == XKB_COMPOSE_NOTHING;
    if (keysym == 0 || (idle && !BeginsSequence(keysym)) || !Load())
        return Step::Outside;
    // Modifiers, Shift for a capital say, leave the sequence as it was.
    if (LOADED_SYMBOL(xkb_compose_state_feed)(state_.get(), keysym) == XKB_COMPOSE_FEED_IGNORED)
        return Step::Outside;
    switch (LOADED_SYMBOL(xkb_compose_state_get_status)(state_.get())) {
    case XKB_COMPOSE_COMPOSING:
        return Step::Composing;
    case XKB_COMPOSE_COMPOSED: {
        char text[64];
        LOADED_SYMBOL(xkb_compose_state_get_utf8)(state_.get(), text, sizeof text);
        composed_ = QString::fromUtf8(text);
        LOADED_SYMBOL(xkb_compose_state_reset)(state_.get());
        return Step::Composed;
    }
    case XKB_COMPOSE_CANCELLED:
        // A key that fits no sequence ends it, and does its usual work.
        LOADED_SYMBOL(xkb_compose_state_reset)(state_.get());
        return Step::Outside;
    case XKB_COMPOSE_NOTHING:
        break;
    }
    return Step::Outside;
}
