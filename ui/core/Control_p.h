// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

#include <QPointer>
#include <QWidget>

// The inside of a control: the Qt widget it stands on. Each kind makes its own widget
// and hands it over: TControl(owner, std::make_unique<Private>(new QLabel)).
struct TControl::Private {
    explicit Private(QWidget* widget)
        : widget(widget)
        , tableKey(widget)
    {
    }

    static const Private& Of(const TControl& control) { return *control.d; }

    QPointer<QWidget> widget;
    // The widget as the table from widgets to controls holds it, also once Qt has freed it.
    const QWidget* const tableKey;
};
