// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

#include <QPointer>
#include <QWidget>

// The inside of a control: the Qt widget it stands on. Each kind makes its own widget
// on the widget Home gives and hands it over:
// TControl(owner, std::make_unique<Private>(new QLabel(Private::Home(owner)))).
struct TControl::Private {
    explicit Private(QWidget* widget)
        : widget(widget)
        , tableKey(widget)
    {
    }

    static const Private& Of(const TControl& control) { return *control.d; }

    // Where a control's widget is made: on its owner's, where the owner can hold
    // controls, as a plain program makes its widgets on their window. One made without a
    // parent would be a window until it has one, and Qt sets a window up as a window.
    static QWidget* Home(TComponent* owner);

    QPointer<QWidget> widget;
    // The widget as the table from widgets to controls holds it, also once Qt has freed it.
    const QWidget* const tableKey;
};
