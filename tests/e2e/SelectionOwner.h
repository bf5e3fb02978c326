// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

struct _XDisplay;

// Holds the X primary selection as another program on the desktop would, on a
// connection of its own, answering requests for it on a thread of its own until it
// is destroyed or another client takes the selection.
class SelectionOwner {
public:
    enum class Offer {
        Text,     // the text, as UTF8_STRING, STRING and text/plain
        NoText,   // only an image type; every request for text is refused
        Nothing,  // an empty list of targets; every request is refused
    };

    SelectionOwner(const QString& display, Offer offer, QByteArray text = {});
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // How many requests it has answered, refusals included.
    int Requests() const { return requests_; }

private:
    void Serve();

    _XDisplay* display_ { nullptr };
    unsigned long window_ { 0 };
    Offer offer_;
    QByteArray text_;
    int stopFd_ { -1 };
    std::atomic<int> requests_ { 0 };
    std::thread thread_;
};
