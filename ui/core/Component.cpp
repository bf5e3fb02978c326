// SPDX-License-Identifier: MIT
#include "ui/core/Component.h"

#include "ui/core/Component_p.h"
#include "ui/core/StoredProperties.h"

#include <algorithm>


TComponent::TComponent(TComponent* owner)
    : owner_(owner)
    , d(std::make_unique<Private>())
{
    if (owner_) {
        owner_->components_.push_back(this);
        owner_->Index(this);
    }
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) {
        owner_->Unindex(this);
        // Searched from the end, where an owner freeing what it owns finds each at once.
        std::vector<TComponent*>& owned = owner_->components_;
        owned.erase(std::find(owned.rbegin(), owned.rend(), this).base() - 1);
    }
}

void TComponent::DestroyComponents()
{
    // Newest first; each destructor removes itself from the end of the list.
    while (!components_.empty())
        delete components_.back();
}

// A component without a name is found by none: the unnamed would otherwise share one
// key, and each one's removal would search all the others.
void TComponent::Index(TComponent* component)
{
    if (!component->d->key.isEmpty())
        d->byName.insert(component->d->key, component);
}

void TComponent::Unindex(TComponent* component)
{
    if (!component->d->key.isEmpty())
        d->byName.remove(component->d->key, component);
}

void TComponent::SetName(const QString& name)
{
    if (owner_)
        owner_->Unindex(this);
    name_ = name;
    d->key = name.toCaseFolded();
    if (owner_)
        owner_->Index(this);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    const QString key = name.toCaseFolded();
    auto it = d->byName.constFind(key);
    if (it == d->byName.cend())
        return nullptr;
    TComponent* found = *it;
    // Of several components of one name, the one made first.
    if (++it != d->byName.cend() && it.key() == key) {
        found = *std::find_if(components_.begin(), components_.end(),
            [&](TComponent* c) { return d->byName.contains(key, c); });
    }
    return found;
}

const PropertyTable& StoredPropertiesOf(const TComponent& component)
{
    return TComponent::Private::StoredProperties(component);
}

const PropertyTable& TComponent::StoredProperties() const
{
    static const PropertyTable none("TComponent", nullptr, {});
    return none;
}
