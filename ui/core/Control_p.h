// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

#include <QWidget>

// The inside of a control: a part of the Qt widget it stands on, which thus needs no
// allocation of its own, nor a table or a guard to lead from one to the other. Each
// kind makes its widget with this part, on the widget Home gives, and hands it over:
// TControl(owner, new ControlWidget<QLabel>(Private::Home(owner))).
struct TControl::Private {
    explicit Private(QWidget* widget)
        : widget(widget)
    {
    }
    Private(const Private&) = delete;
    Private& operator=(const Private&) = delete;
    // The widget goes, freed by its control or by Qt with its parent's: the control
    // is told that it has none left.
    virtual ~Private()
    {
        if (control)
            control->d = nullptr;
    }

    static const Private* Of(const TControl& control) { return control.d; }

    // Where a control's widget is made: on its owner's, where the owner can hold
    // controls, as a plain program makes its widgets on their window. One made without a
    // parent would be a window until it has one, and Qt sets a window up as a window.
    static QWidget* Home(TComponent* owner);

    QWidget* const widget;
    TControl* control { nullptr };
};

// A Qt widget that a control stands on, for the kinds that take Qt's own as it is.
template <class W>
class ControlWidget : public W, public TControl::Private {
public:
    explicit ControlWidget(QWidget* parent)
        : W(parent)
        , TControl::Private(this)
    {
    }
};
