// SPDX-License-Identifier: MIT
#include "Component.h"

#include "StoredProperties.h"

#include <algorithm>

// Keeps each owner's components twice: in a list in the order they were made, and in a hash by
// case-folded name. A new component is filed under its still empty name, and SetName moves it.
TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_) {
        owner_->components_.push_back(this);
        owner_->Index(this);
    }
}

TComponent::~TComponent()
{
    // The owned destructors reach back into this object's list and hash, so they run while both
    // still exist.
    DestroyComponents();
    if (owner_) {
        owner_->Unindex(this);
        std::erase(owner_->components_, this);
    }
}

void TComponent::DestroyComponents()
{
    // Newest first; each destructor removes itself from the list.
    while (!components_.empty())
        delete components_.back();
}

void TComponent::Index(TComponent* component)
{
    byName_.insert(component->name_.toCaseFolded(), component);
}

void TComponent::Unindex(TComponent* component)
{
    byName_.remove(component->name_.toCaseFolded(), component);
}

void TComponent::SetName(const QString& name)
{
    // The entry is filed under the old name, so it has to come out before name_ changes.
    if (owner_)
        owner_->Unindex(this);
    name_ = name;
    if (owner_)
        owner_->Index(this);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    const QString key = name.toCaseFolded();
    auto it = byName_.constFind(key);
    if (it == byName_.cend())
        return nullptr;
    TComponent* found = *it;
    // Of several components of one name, the one made first.
    if (++it != byName_.cend() && it.key() == key) {
        // Indexed components are also in the list, so the search always hits.
        found = *std::find_if(components_.begin(), components_.end(),
            [&](TComponent* c) { return byName_.contains(key, c); });
    }
    return found;
}

const PropertyTable& StoredPropertiesOf(const TComponent& component)
{
    return component.StoredProperties();
}

const PropertyTable& TComponent::StoredProperties() const
{
    static const PropertyTable none("TComponent", nullptr, {});
    return none;
}
