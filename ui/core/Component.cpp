// SPDX-License-Identifier: MIT
#include "ui/core/Component.h"

#include "ui/core/Component_p.h"
#include "ui/core/StoredProperties.h"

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
    // An owner freeing all it owns takes each off at once, the newest first.
    const bool takenOff = owner_ && owner_->destroying_ && owner_->components_.back() == this;
    if (owner_ && !takenOff) {
        owner_->Unindex(this);
        // Searched from the end, where the newest are.
        std::vector<TComponent*>& owned = owner_->components_;
        owned.erase(std::find(owned.rbegin(), owned.rend(), this).base() - 1);
    }
}

void TComponent::DestroyComponents()
{
    // All of them go: none is to be found meanwhile, and none takes itself off the list
    // and the index one by one. Newest first.
    destroying_ = true;
    if (d)
        d->byName.clear();
    while (!components_.empty()) {
        delete components_.back();
        components_.pop_back();
    }
    destroying_ = false;
}

size_t TComponent::Private::KeyOf(const QString& name)
{
    // Each character as case-insensitive comparison sees it: the whole code point
    // case-folded, a surrogate pair included.
    size_t key = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        key = key * 31 + QChar::toCaseFolded(c);
    }
    return key;
}

// A component without a name is found by none: the unnamed would otherwise share one
// key, and each one's removal would search all the others.
void TComponent::Index(TComponent* component)
{
    if (component->name_.isEmpty())
        return;
    if (!d)
        d = std::make_unique<Private>();
    d->byName.insert(Private::KeyOf(component->name_), component);
}

void TComponent::Unindex(TComponent* component)
{
    if (!component->name_.isEmpty() && d)
        d->byName.remove(Private::KeyOf(component->name_), component);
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
    if (!d || name.isEmpty())
        return nullptr;
    const auto named = [&](const TComponent* c) { return c->name_.compare(name, Qt::CaseInsensitive) == 0; };
    TComponent* found = nullptr;
    bool several = false;
    const size_t key = Private::KeyOf(name);
    for (auto it = d->byName.constFind(key); it != d->byName.cend() && it.key() == key; ++it) {
        if (named(*it)) {
            several = found != nullptr;
            found = found ? found : *it;
        }
    }
    // Of several components of one name, the one made first.
    if (several)
        found = *std::find_if(components_.begin(), components_.end(), named);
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
