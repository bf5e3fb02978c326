/*
 * Keeps the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, taking everything it owns with it. Components with an owner must therefore live
 * on the heap.
 */
#include "Component.h"

#include "LayoutValue.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
    // Newest first; each destructor removes itself from the list.
    while (!components_.empty())
        delete components_.back();
}

void TComponent::SetName(const QString& name)
{
    name_ = name;
}

// Searches direct components only; among equal names the earliest constructed wins.
TComponent* TComponent::FindComponent(const QString& name) const
{
    auto it = std::find_if(components_.begin(), components_.end(), [&](TComponent* c) {
        return c->name_.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == components_.end() ? nullptr : *it;
}

// The end of the chain: keys no subclass took arrive here and are reported as errors.
void TComponent::ReadProperty(const QString& key, const LayoutValue& value)
{
    value.Fail(ClassName() + " has no property '" + key + "'");
}
