// SPDX-License-Identifier: MIT
#include "ui/platform/DesktopEntryName.h"

#include "ui/platform/LoadedFunction.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The calls of the X client library Qt's platform loaded.
struct Xcb {
    // The function type comes from the library's own header through decltype, so each pointer
    // keeps the declared signature without the program linking libxcb.
    template <class Function>
    Function* Of(const char* name) const
    {
        return library.Find<Function>(name);
    }
    // Where the library isn't loaded, each look-up gives nullptr, so this one test covers a
    // missing library and a missing function. Name checks no pointer itself and must run only
    // after it.
    bool Complete() const
    {
        return internAtom && internAtomReply && getProperty && getPropertyReply && changeProperty && flush;
    }

    // Opened once for all the calls; declared first, so that it is open for their look-ups.
    const LoadedLibrary library { "libxcb.so.1" };
    decltype(xcb_intern_atom)* internAtom { Of<decltype(xcb_intern_atom)>("xcb_intern_atom") };
    decltype(xcb_intern_atom_reply)* internAtomReply { Of<decltype(xcb_intern_atom_reply)>("xcb_intern_atom_reply") };
    decltype(xcb_get_property)* getProperty { Of<decltype(xcb_get_property)>("xcb_get_property") };
    decltype(xcb_get_property_reply)* getPropertyReply {
        Of<decltype(xcb_get_property_reply)>("xcb_get_property_reply")
    };
    decltype(xcb_change_property)* changeProperty { Of<decltype(xcb_change_property)>("xcb_change_property") };
    decltype(xcb_flush)* flush { Of<decltype(xcb_flush)>("xcb_flush") };
};

// Sets the property only where the window has none, so a name already there stays.
void Name(const Xcb& xcb, xcb_connection_t* connection, xcb_window_t window, const QByteArray& entry)
{
    // Both atoms asked for at once: one wait for the server, not two.
    const auto ask = [&](const char* name) { return xcb.internAtom(connection, 0, uint16_t(std::strlen(name)), name); };
    // The 0 lets the server create an atom that doesn't exist yet; the length leaves out the
    // closing zero byte.
    const xcb_intern_atom_cookie_t propertyAsked = ask("_KDE_NET_WM_DESKTOP_FILE"), textAsked = ask("UTF8_STRING");
    const auto atom = [&](xcb_intern_atom_cookie_t asked) {
        // The reply is null on an error, and the caller owns it; free takes null too.
        xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, asked, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    };
    const xcb_atom_t property = atom(propertyAsked), text = atom(textAsked);
    if (property == XCB_ATOM_NONE || text == XCB_ATOM_NONE)
        return;
    // A read of length 0 fetches no value, only the type, which is none where the window lacks the
    // property.
    xcb_get_property_reply_t* present
        = xcb.getPropertyReply(connection, xcb.getProperty(connection, 0, window, property, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool named = present && present->type != XCB_ATOM_NONE;
    std::free(present);
    if (named)
        return;
    // Format 8 means the length counts bytes, which is what size() gives for UTF-8, not
    // characters.
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, window, property, text, 8, uint32_t(entry.size()), entry.constData());
    // The request waits in the client's buffer until flushed.
    xcb.flush(connection);
}

}

void NameDesktopEntry(QWindow& window)
{
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    // Null where Qt runs on another platform than X.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (entry.isEmpty() || !x11 || QGuiApplication::platformName() != "xcb")
        return;
    // The look-ups last for this statement only; winId() makes the native window if there is none
    // yet.
    if (const Xcb xcb; xcb.Complete())
        Name(xcb, x11->connection(), xcb_window_t(window.winId()), entry);
}
