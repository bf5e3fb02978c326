// SPDX-License-Identifier: MIT
#include "ui/core/StoredProperties.h"

// Finds properties through one index that runs over a class's own entries and then over each base
// table in turn. IndexOf and At must walk that chain in the same order: with 3 own entries, index
// 4 is the base's second.
const StoredProperty* PropertyTable::Find(const QString& name) const
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &At(index);
}

int PropertyTable::IndexOf(const QString& name) const
{
    int index = 0;
    for (const PropertyTable* table = this; table; table = table->base_) {
        for (const StoredProperty& property : table->own_) {
            if (name == QLatin1String(property.name))
                return index;
            ++index;
        }
    }
    return -1;
}

const StoredProperty& PropertyTable::At(int index) const
{
    const PropertyTable* table = this;
    // The index must be one IndexOf gave for this same table, and not its -1.
    while (index >= int(table->own_.size())) {
        index -= int(table->own_.size());
        table = table->base_;
    }
    return table->own_[index];
}
