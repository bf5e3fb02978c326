// SPDX-License-Identifier: MIT
#include "ui/core/Control.h"
#include "ui/core/Control_p.h"

#include "ui/core/ColorOnScreen.h"
#include "ui/core/FontOnScreen.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QWidget>

namespace {

constexpr int kFar = 32767;
int Coordinate(const LayoutValue& value)
{
    return value.Int(-kFar, kFar);
}
int Extent(const LayoutValue& value)
{
    return value.Int(0, kFar);
}

}

TControl::TControl(TComponent* owner, Private* inside)
    : TComponent(owner)
    , d(inside)
{
    d->control = this;
    // Hidden until it has a parent: Qt would show it with its owner's window. A layout
    // being read gives each control its parent, and each takes its place and shows
    // once the layout is read; Qt keeps a widget made on a shown window hidden itself.
    if (d->widget->parentWidget() && !(owner && owner->Loading()))
        d->widget->hide();
}

QWidget* TControl::Private::Home(TComponent* owner)
{
    auto* control = dynamic_cast<TWinControl*>(owner);
    return control ? WidgetOf(*control) : nullptr;
}

QWidget* WidgetOf(const TControl& control)
{
    const auto* inside = TControl::Private::Of(control);
    return inside ? inside->widget : nullptr;
}

TControl* ControlOf(const QWidget* widget)
{
    // Not while the widget is being freed: its control may be gone already.
    const auto* inside = dynamic_cast<const TControl::Private*>(widget);
    return inside ? inside->control : nullptr;
}

TControl::~TControl()
{
    // The widget goes first, and Qt frees the widgets standing on it at once; taken
    // off it one by one, each would cost Qt a search of all the others. The owned
    // controls then go, their widgets gone or, standing elsewhere, going with them.
    if (d)
        delete d->widget;
    DestroyComponents();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    // A negative size is stored as 0: a width of -3 becomes 0.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    BoundsChanged();
}

void TControl::BoundsChanged()
{
    // A widget without a parent would be a window, and Qt would give it a window's
    // store to keep its place in; it takes its place once it has a parent. While a
    // layout is read the bounds come one by one, and the widget takes them once, at
    // Loaded.
    if (parent_ && !Loading())
        d->widget->setGeometry(left_, top_, width_, height_);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // Its place first: Qt shows a widget that has none at the size it would like.
    BoundsChanged();
    if (parent_)
        d->widget->setVisible(visible_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // Without a parent the widget would turn into a window of its own.
    if (parent_ && !Loading())
        d->widget->setVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    d->widget->setEnabled(enabled_);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent_ == parent)
        return;
    parent_ = parent;
    // Made on its owner's widget, it often stands there already.
    QWidget* const home = parent_ ? WidgetOf(*parent_) : nullptr;
    if (d->widget->parentWidget() != home)
        d->widget->setParent(home);
    BoundsChanged();
    if (parent_ && !Loading())
        d->widget->setVisible(visible_);
    FontChanged();
}

TFont TControl::Font() const
{
    if (font_)
        return *font_;
    // Climbs parent by parent until one has a font; at the top, TFont's defaults apply.
    return parent_ ? parent_->Font() : TFont {};
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    d->widget->setFont(ToQFont(font));
    if (font.Color != clWindowText) {
        QPalette palette = d->widget->palette();
        const QColor color = ToQColor(font.Color, palette);
        for (auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            palette.setColor(role, color);
        d->widget->setPalette(palette);
    }
    FontChanged();
}

const PropertyTable& TControl::StoredProperties() const
{
    // Where each kind starts, how large and whether shown, its constructor says.
    static const PropertyTable table("TControl", &TComponent::StoredProperties(),
        {
            Stored<TControl, Coordinate, &TControl::SetLeft>("Left",
                { "whole number, -32767 to 32767", nullptr,
                    "Its left edge, in pixels from the left of the window's client area; a window's "
                    "outer frame, from the left of the screen." }),
            Stored<TControl, Coordinate, &TControl::SetTop>("Top",
                { "whole number, -32767 to 32767", nullptr,
                    "Its top edge, in pixels from the top of the window's client area; a window's "
                    "outer frame, from the top of the screen." }),
            Stored<TControl, Extent, &TControl::SetWidth>("Width",
                { "whole number, 0 to 32767", nullptr, "Its width in pixels; a window's includes its frame." }),
            Stored<TControl, Extent, &TControl::SetHeight>("Height",
                { "whole number, 0 to 32767", nullptr, "Its height in pixels; a window's includes its frame." }),
            Stored<TControl, &LayoutValue::Bool, &TControl::SetVisible>("Visible",
                { "true or false", nullptr, "Whether it is shown." }),
            Stored<TControl, &LayoutValue::Bool, &TControl::SetEnabled>("Enabled",
                { "true or false", nullptr,
                    "Whether the user can use it: a disabled control is greyed and takes no input." }),
            Stored<TControl, &LayoutValue::Font, &TControl::SetFont>("Font",
                { "font", R"({"Name": "MS Sans Serif", "Height": -10, "Color": "clWindowText", "Style": []})",
                    "The font its text is drawn in; a control without one takes its window's." }),
        });
    return table;
}

// Left out of the table above because not every control takes the focus. Until a layout or a
// caller sets it, TabOrder() is nullopt, which differs from 0, a real place.
StoredProperty TControl::StoredTabOrder()
{
    return Stored<TControl, Extent, &TControl::SetTabOrder>("TabOrder",
        { "whole number, 0 to 32767", "none",
            "Its place among the controls the Tab key runs through, smallest first; the smallest "
            "has the focus when the window opens." });
}
