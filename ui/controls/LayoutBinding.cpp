// SPDX-License-Identifier: MIT
#include "ui/controls/LayoutBinding.h"

#include "ui/controls/LayoutBinding_p.h"

// The binding by path is made where the layout is read (LayoutAtRunTime.cpp).
LayoutBinding::LayoutBinding(const QString& path, const char16_t* description, std::size_t size,
    std::span<const MakeControl> kinds)
    : d(std::make_unique<Private>())
{
    // readAtRunTime stays null here, which is what sends TForm::LoadLayout to the compiled-in
    // description; the path is only kept for Path().
    d->path = path;
    d->description = std::u16string_view(description, size);
    // A view, like the description: the array of makers must outlive the binding.
    d->kinds = kinds;
}

// Defaulted here, where Private is complete, as unique_ptr needs to delete it.
LayoutBinding::LayoutBinding(LayoutBinding&&) noexcept = default;
LayoutBinding::~LayoutBinding() = default;

QString LayoutBinding::Path() const
{
    return d->path;
}

void LayoutBinding::BindField(const char* name, const char* kind, std::function<bool(TComponent*)> bind)
{
    d->fields.push_back({ name, kind, std::move(bind) });
}

void LayoutBinding::PublishHandler(const char* name, TNotifyEvent handler)
{
    // Found by name when the layout is read at run time; a compiled-in layout takes its handlers
    // from events instead.
    d->handlers.Publish(name, std::move(handler));
}

void LayoutBinding::PublishHandler(const char* name, TMouseEvent handler)
{
    d->handlers.Publish(name, std::move(handler));
}

void LayoutBinding::BindField(std::function<bool(TComponent*)> bind)
{
    // The place in the list stands for the name: the third call receives made[2] in
    // TForm::LoadLayout.
    d->fields.push_back({ {}, {}, std::move(bind) });
}

void LayoutBinding::PublishHandler(TNotifyEvent handler)
{
    // Notify and mouse handlers share one list, so calls to both overloads must follow the
    // layout's order of names.
    d->events.emplace_back(std::move(handler));
}

void LayoutBinding::PublishHandler(TMouseEvent handler)
{
    d->events.emplace_back(std::move(handler));
}
