// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"
#include "ui/core/Font.h"

#include <optional>

struct StoredProperty;
class TWinControl;

// A component shown on a window, standing on one Qt widget. Left and Top are
// measured from the top-left corner of the parent's client area.
class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    // The font drawn with: the control's own where it has one, else its parent's.
    TFont Font() const;
    void SetFont(const TFont& font);

    // The position among the window's controls that take the keyboard focus;
    // nullopt for a control that never takes it.
    std::optional<int> TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    // The inside, a part of the Qt widget the control stands on: for the library's own
    // parts (ui/core/Control_p.h), not for programs.
    struct Private;

protected:
    // Each kind makes the widget it stands on, which the control then owns:
    // new ControlWidget<QLabel>(Private::Home(owner)).
    TControl(TComponent* owner, Private* d);
    const PropertyTable& StoredProperties() const override;
    // TabOrder, for the tables of the controls that take the focus.
    static StoredProperty StoredTabOrder();
    virtual void FontChanged() { }
    // Puts the widget where Left, Top, Width and Height say.
    virtual void BoundsChanged();
    void Loaded() override;

private:
    // Null once the widget has gone, freed by Qt with its parent's.
    Private* d;
    TWinControl* parent_ { nullptr };
    int left_ { 0 };
    int top_ { 0 };
    int width_ { 0 };
    int height_ { 0 };
    bool visible_ { true };
    bool enabled_ { true };
    std::optional<TFont> font_;
    std::optional<int> tabOrder_;
};

// A control that can hold others: they stand on its widget.
class TWinControl : public TControl {
public:
    // The width its controls can count on: all of it, unless a frame around it takes some.
    virtual int ContentWidth() const { return Width(); }

protected:
    using TControl::TControl;
};
