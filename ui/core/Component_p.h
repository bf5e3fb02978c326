// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"

#include <QMultiHash>
#include <QString>

// The inside of a component: its index of the components it owns, and what the layout
// reader does with it beyond the public face.
struct TComponent::Private {
    // The owned components by a hash of their names that ignores case, so that a lookup
    // compares the name with a few components' only; the names themselves are not
    // copied, nor case-folded, to be kept.
    QMultiHash<size_t, TComponent*> byName;

    // The key under which a name is indexed: equal for names that differ in case alone.
    static size_t KeyOf(const QString& name);

    // A layout is being read into it: its Loaded comes once all of it has been read.
    static void StartLoading(TComponent& component) { component.loading_ = true; }
    static void Loaded(TComponent& component) { component.Loaded(); }
    static const PropertyTable& StoredProperties(const TComponent& component)
    {
        return component.StoredProperties();
    }
};
