// SPDX-License-Identifier: MIT
#include "ui/core/StoredProperties.h"

const StoredProperty* PropertyTable::Find(const QString& name) const
{
    for (const PropertyTable* table = this; table; table = table->base_) {
        for (const StoredProperty& property : table->own_) {
            if (name == QLatin1String(property.name))
                return &property;
        }
    }
    return nullptr;
}
