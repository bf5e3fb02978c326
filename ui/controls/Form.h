// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"
#include "ui/core/Events.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Binds a field of a window class to the control of the same name in its layout.
#define FIELD(name) Field(#name, name)

// A main window. Left, Top, Width and Height are its outer frame on the screen; the
// client area is what the desktop's decorations leave. (A Wayland compositor that draws
// the frame itself does not tell its size: there the stored size is the client area.) Where that place would be
// partly off the screen, the window stands moved just enough to be whole. A window
// class lists its fields and handlers, then loads its stored layout, which creates
// the controls, wires their events by handler name and runs OnCreate.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);

    // Width less the frame a desktop may draw: up to 4 pixels a side.
    int ContentWidth() const override { return Width() - 2 * 4; }

    QString Caption() const;
    void SetCaption(const QString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int ClientWidth() const;
    int ClientHeight() const;

    void SetVisible(bool visible) override;
    void Show() { SetVisible(true); }

    TNotifyEvent OnCreate;

protected:
    template <class C, typename... Args>
    void Publish(const char* name, void (C::*handler)(Args...))
    {
        handlers_.Publish(name, static_cast<C*>(this), handler);
    }

    template <class T>
    void Field(const char* name, T*& field)
    {
        fields_.push_back({ name, T::Kind, [&field](TComponent* control) {
                               field = dynamic_cast<T*>(control);
                               return field != nullptr;
                           } });
    }

    // Reads the layout from a file (usually a resource) and builds the window from it.
    void LoadLayout(const QString& path);
    void BoundsChanged() override;
    const PropertyTable& StoredProperties() const override;
    void Loaded() override;

private:
    class Window;
    friend void ReadLayout(TForm& form, const QByteArray& data, const QString& file);

    // Clicks the button whose accelerator is the one letter typed, if any.
    bool PressAccelerator(const QString& typed);
    void SetTabOrders();

    Window* window_;
    TColor color_ { clBtnFace };
    HandlerTable handlers_;
    std::vector<FieldBinding> fields_;
};
