// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/LayoutBinding.h"
#include "ui/core/Control.h"
#include "ui/core/Events.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Binds a field of a window class to the control of the same name in a layout it reads
// by path; a program's own layout is bound by its build (LayoutBinding).
#define FIELD(name) Field(#name, name)

// A main window. Left, Top, Width and Height are its outer frame on the screen; the
// client area is what the desktop's decorations leave. (A Wayland compositor that draws
// the frame itself does not tell its size: there the stored size is the client area.) Where that place would be
// partly off the screen, the window stands moved just enough to be whole. A window
// class loads its stored layout with the binding its program's build wrote for it,
// which creates the controls, stores them in the class's fields, wires their events by
// handler name and runs OnCreate. A layout read by path is told the fields and
// handlers first, with FIELD and Publish.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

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
    // What a window class tells its layout, in its constructor before LoadLayout: the
    // handlers its events may name, a notify or a mouse handler of the class...
    template <class C, typename... Args>
    void Publish(const char* name, void (C::*handler)(Args...))
    {
        PublishHandler(name, TMethod<Args...>(static_cast<C*>(this), handler));
    }

    // ...and the fields (FIELD(Button1)) that receive the controls of their names,
    // each of the kind of the field.
    template <class T>
    void Field(const char* name, T*& field)
    {
        BindField(name, T::Kind, [&field](TComponent* control) {
            field = dynamic_cast<T*>(control);
            return field != nullptr;
        });
    }

    // Reads the layout from a file (usually a resource) and builds the window from it.
    void LoadLayout(const QString& path);
    // The same with the layout's binding to this class: LoadLayout(Form1Layout(*this)).
    void LoadLayout(const LayoutBinding& layout);
    void BoundsChanged() override;
    const PropertyTable& StoredProperties() const override;
    void Loaded() override;

private:
    class Window;
    // The handlers and fields published for the layout.
    struct Private;
    friend void ReadLayout(TForm& form, const QByteArray& data, const QString& file);

    // Clicks the button whose accelerator is the one letter typed, if any.
    bool PressAccelerator(const QString& typed);
    void SetTabOrders();
    void PublishHandler(const char* name, TNotifyEvent handler);
    void PublishHandler(const char* name, TMouseEvent handler);
    // bind stores the control in the field; false where the control is not of the kind.
    void BindField(const char* name, const char* kind, std::function<bool(TComponent*)> bind);

    Window* window_;
    TColor color_ { clBtnFace };
    std::unique_ptr<Private> d;
};
