// SPDX-License-Identifier: MIT
#include "ui/controls/Form.h"

#include "ui/controls/Accelerator.h"
#include "ui/controls/Button.h"
#include "ui/controls/Form_p.h"
#include "ui/controls/LayoutBinding_p.h"
#include "ui/core/ColorOnScreen.h"
#include "ui/core/Control_p.h"
#include "ui/core/FieldBinding.h"
#include "ui/core/HandlerTable.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"
#include "ui/layout/LayoutDescription.h"
#include "ui/platform/DesktopEntryName.h"
#include "ui/platform/KeyComposer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

// The top-level widget: gives the outer frame the stored size once the desktop tells
// its decorations, and presses buttons by their accelerator letters.
class TForm::Window : public QWidget, public TControl::Private {
public:
    explicit Window(TForm& form)
        : TControl::Private(this)
        , form_(form)
    {
        setAutoFillBackground(true);
    }

    // The program set the bounds: they hold again, over any size the user chose.
    void ApplyStoredSize()
    {
        userSized_ = false;
        FitFrame();
    }

protected:
    // Decorations arrive, or change, with a move from the window manager.
    void showEvent(QShowEvent*) override
    {
        windowHandle()->installEventFilter(this);
        // Before the window is mapped, so that the window manager reads it at once.
        if (!entryNamed_) {
            NameDesktopEntry(*windowHandle());
            entryNamed_ = true;
        }
        FitFrame();
    }
    void moveEvent(QMoveEvent*) override { FitFrame(); }

    // A size from the window system that was never asked for is the user's or the
    // window manager's (a resize, maximizing): from then on it holds. Echoes of our
    // own earlier requests can still arrive after a newer one and do not count.
    void resizeEvent(QResizeEvent* event) override
    {
        if (event->spontaneous() && std::ranges::find(asked_, event->size()) == asked_.end())
            userSized_ = true;
    }

    // Keys the focused control left unused: the letter typed, either case, with or
    // without Alt. AltGr (to Qt, the group switch on X) only helps make the letter.
    void keyPressEvent(QKeyEvent* event) override
    {
        const Qt::KeyboardModifiers extra = event->modifiers()
            & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
        const QString typed = event->text().isEmpty() && event->key() <= 0xffff ? QString(QChar(event->key())) : event->text();
        if (extra == Qt::NoModifier && form_.PressAccelerator(typed))
            return;
        QWidget::keyPressEvent(event);
    }

    // Dead keys and the compose key make letters only through an input method, which Qt
    // runs for controls that take text alone. For the others the window composes, ahead
    // of the focused control, so that a key taken into a sequence does nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != windowHandle() || event->type() != QEvent::KeyPress)
            return false;
        const QWidget* focus = focusWidget();
        if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled)) {
            composer_.Reset();
            return false;
        }
        switch (composer_.Feed(static_cast<QKeyEvent*>(event)->nativeVirtualKey())) {
        case KeyComposer::Step::Outside:
            return false;
        case KeyComposer::Step::Composing:
            return true;
        case KeyComposer::Step::Composed:
            form_.PressAccelerator(composer_.Composed());
            return true;
        }
        return false;
    }

private:
    void FitFrame()
    {
        if (userSized_)
            return;
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize client(std::max(0, form_.Width() - frame.left() - frame.right()),
            std::max(0, form_.Height() - frame.top() - frame.bottom()));
        if (size() == client)
            return;
        std::shift_right(asked_.begin(), asked_.end(), 1);
        asked_.front() = client;
        resize(client);
    }

    TForm& form_;
    KeyComposer composer_;
    bool userSized_ { false };
    bool entryNamed_ { false };
    std::array<QSize, 4> asked_;
};

namespace {

// Where a window with this outer frame stands: where it is stored, unless that would
// put it partly outside the available area of its screen; then moved just enough to
// stand whole, or, larger than the area, at its top left corner. The screen is one of
// the desktop the window opens on: separate X screens each start at (0, 0).
QPoint PlaceOnScreen(const QRect& frame)
{
    QScreen* desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return frame.topLeft();
    QScreen* screen = desktop->virtualSiblingAt(frame.center());
    if (!screen)
        screen = desktop->virtualSiblingAt(frame.topLeft());
    if (!screen)
        screen = desktop;
    const QRect area = screen->availableGeometry();
    return { std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())) };
}

}

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new Window(*this))
    , window_(static_cast<Window*>(WidgetOf(*this)))
    , d(std::make_unique<Private>())
{
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetFont(TFont {});
    SetColor(clBtnFace);
}

TForm::~TForm() = default;

void TForm::PublishHandler(const char* name, TNotifyEvent handler)
{
    d->handlers.Publish(name, std::move(handler));
}

void TForm::PublishHandler(const char* name, TMouseEvent handler)
{
    d->handlers.Publish(name, std::move(handler));
}

void TForm::BindField(const char* name, const char* kind, std::function<bool(TComponent*)> bind)
{
    d->fields.push_back({ name, kind, std::move(bind) });
}

QString TForm::Caption() const
{
    return window_->windowTitle();
}

void TForm::SetCaption(const QString& caption)
{
    window_->setWindowTitle(caption);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    if (auto role = PaletteRoleOf(color)) {
        // A desktop colour stays tied to the palette, and so follows its changes.
        window_->setPalette(QPalette());
        window_->setBackgroundRole(*role);
    } else {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, ToQColor(color, palette));
        window_->setPalette(palette);
        window_->setBackgroundRole(QPalette::Window);
    }
}

int TForm::ClientWidth() const
{
    return window_->width();
}

int TForm::ClientHeight() const
{
    return window_->height();
}

void TForm::BoundsChanged()
{
    window_->move(PlaceOnScreen(QRect(Left(), Top(), Width(), Height())));
    window_->ApplyStoredSize();
}

void TForm::SetVisible(bool visible)
{
    TControl::SetVisible(visible);
    window_->setVisible(visible);
}

bool TForm::PressAccelerator(const QString& typed)
{
    if (typed.size() != 1 || !typed.front().isLetterOrNumber())
        return false;
    const QChar letter = typed.front();
    for (TButton* button : ComponentsOf<TButton>()) {
        if (button->Parent() == this && button->Visible() && button->Enabled()
            && button->Accelerator().toUpper() == letter.toUpper()) {
            button->Click();
            return true;
        }
    }
    return false;
}

void TForm::SetTabOrders()
{
    std::vector<TControl*> order;
    for (TControl* control : ComponentsOf<TControl>()) {
        if (control->Parent() == this && control->TabOrder())
            order.push_back(control);
    }
    std::stable_sort(order.begin(), order.end(),
        [](TControl* a, TControl* b) { return *a->TabOrder() < *b->TabOrder(); });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*order[i - 1]), WidgetOf(*order[i]));
    if (!order.empty())
        WidgetOf(*order.front())->setFocus();
}

void TForm::LoadLayout(const LayoutBinding& layout)
{
    // A layout bound by name is read when it is loaded; only a program that binds one
    // links the reader.
    if (layout.d->readAtRunTime) {
        layout.d->readAtRunTime(*this, layout);
        return;
    }
    const std::vector<FieldBinding>& fields = layout.d->fields;
    ApplyLayout(*this, layout.d->description, layout.d->kinds, layout.d->events,
        [&](std::span<TControl* const> made) {
            for (std::size_t i = 0; i < std::min(made.size(), fields.size()); ++i)
                fields[i].bind(made[i]);
        },
        true);
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    SetTabOrders();
    OnCreate(this);
}

const PropertyTable& TForm::StoredProperties() const
{
    static const PropertyTable table("TForm", &TWinControl::StoredProperties(),
        {
            Stored<TForm, &LayoutValue::String, &TForm::SetCaption>("Caption",
                { "text", R"("")", "The window's title." }),
            Stored<TForm, &LayoutValue::Color, &TForm::SetColor>("Color",
                { "colour", R"("clBtnFace")", "The colour of the client area." }),
            Stored<TForm, &LayoutValue::NotifyEvent, &TForm::OnCreate>("OnCreate",
                "Runs once, when the whole layout is read: every control made, every field bound, "
                "every event wired."),
            // Stored layouts are measured in pixels at 96 pixels per inch, the measure of
            // every coordinate here (Qt scales for denser screens): no other is taken.
            { "PixelsPerInch", [](const LayoutValue& value) { value.Int(96, 96); return StoredValue(); }, nullptr,
                { "whole number, 96 only", "96", "The measure of the layout's pixels." } },
            // The height of a line of text when the layout was drawn, a measure for scaling
            // it to other fonts. Layouts stand here as stored, so it is checked and set aside.
            { "TextHeight", [](const LayoutValue& value) { value.Int(0, 1000); return StoredValue(); }, nullptr,
                { "whole number, 0 to 1000", "none",
                    "The height of a line of text when the layout was drawn; checked, then set aside." } },
        });
    return table;
}
