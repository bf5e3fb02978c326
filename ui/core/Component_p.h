// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Component.h"

#include <QMultiHash>
#include <QString>

// The inside of a component: its key in its owner's index of names, its own index, and
// what the layout reader does with it beyond the public face.
struct TComponent::Private {
    // The name case-folded, as the owner's index holds it.
    QString key;
    // The owned components by their case-folded names, so that a lookup does not
    // compare the name with every component's.
    QMultiHash<QString, TComponent*> byName;

    // A layout is being read into it: its Loaded comes once all of it has been read.
    static void StartLoading(TComponent& component) { component.loading_ = true; }
    static void Loaded(TComponent& component) { component.Loaded(); }
    static const PropertyTable& StoredProperties(const TComponent& component)
    {
        return component.StoredProperties();
    }
};
