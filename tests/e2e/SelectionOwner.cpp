// SPDX-License-Identifier: MIT
#include "SelectionOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

// Owns the selection before the thread starts, so a request made after construction finds it. The
// connection passes from this thread to Serve, and back only after the destructor's join, so two
// threads never use it at once.
SelectionOwner::SelectionOwner(const QString& display, Offer offer, QByteArray text)
    : offer_(offer)
    , text_(std::move(text))
{
    display_ = XOpenDisplay(display.toLatin1());
    if (!display_)
        throw std::runtime_error("the selection owner cannot open the display");
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display_, XA_PRIMARY, window_, CurrentTime);
    XSync(display_, False);
    // The server can ignore a claim without an error, so the owner is asked back.
    if (XGetSelectionOwner(display_, XA_PRIMARY) != window_)
        throw std::runtime_error("the selection owner could not take the primary selection");
    stopFd_ = eventfd(0, EFD_CLOEXEC);
    thread_ = std::thread([this] { Serve(); });
}

SelectionOwner::~SelectionOwner()
{
    const uint64_t one = 1;
    // An eventfd takes eight-byte writes; a count of one makes it readable and wakes the poll in
    // Serve. If the write failed, join would wait forever.
    if (write(stopFd_, &one, sizeof one) != sizeof one)
        std::terminate();
    // Serve uses both the descriptor and the connection, so they are closed only after it has
    // ended.
    thread_.join();
    close(stopFd_);
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void SelectionOwner::Serve()
{
    const Atom targets = XInternAtom(display_, "TARGETS", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom plain = XInternAtom(display_, "text/plain;charset=utf-8", False);
    const Atom png = XInternAtom(display_, "image/png", False);
    pollfd fds[2] = { { ConnectionNumber(display_), POLLIN, 0 }, { stopFd_, POLLIN, 0 } };
    for (;;) {
        // Events Xlib has already queued no longer make the socket readable, so the queue is
        // emptied before poll sleeps.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != SelectionRequest)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent reply {};
            reply.type = SelectionNotify;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.time = request.time;
            // None tells the requestor it is refused; it stands unless a branch below stores an
            // answer.
            reply.property = None;
            // Older clients may name no property; the target then serves as its name.
            const Atom property = request.property ? request.property : request.target;
            if (request.target == targets && offer_ != Offer::Nothing) {
                std::vector<Atom> offered { targets };
                if (offer_ == Offer::Text)
                    offered.insert(offered.end(), { utf8, XA_STRING, plain });
                else
                    offered.push_back(png);
                // Xlib takes 32-bit format items as longs, which is what Atom is, so the vector's
                // array fits as it stands.
                XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered.data()), int(offered.size()));
                reply.property = property;
            } else if (request.target == targets) {
                // Zero items stored under a named property are an answer with an empty list, not a
                // refusal.
                XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace, nullptr, 0);
                reply.property = property;
            } else if (offer_ == Offer::Text && (request.target == utf8 || request.target == XA_STRING || request.target == plain)) {
                XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text_.constData()), int(text_.size()));
                reply.property = property;
            }
            // Sent after the property is written, because the requestor reads it on this notice.
            // The flush matters since poll sends nothing buffered.
            XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
            XFlush(display_);
            ++requests_;
        }
        if (poll(fds, 2, -1) < 0 || fds[1].revents)
            return;
    }
}
