// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/LayoutError.h"
#include "ui/core/Object.h"

#include <QString>

#include <memory>
#include <vector>

class PropertyTable;

// A named object with an owner; the owner frees what it owns.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    QString Name() const { return name_; }
    void SetName(const QString& name);
    TComponent* Owner() const { return owner_; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    // The owned component with this name (case-insensitive), or nullptr; none is found
    // by the empty name.
    TComponent* FindComponent(const QString& name) const;

    // The owned components of class T, in the order they were made.
    template <class T>
    std::vector<T*> ComponentsOf() const
    {
        std::vector<T*> found;
        for (TComponent* component : components_) {
            if (auto* t = dynamic_cast<T*>(component))
                found.push_back(t);
        }
        return found;
    }

    // FindComponent for a component of a known class; throws, naming what is missing,
    // or the kind of the component of that name.
    template <class T>
    T* FindComponentOf(const QString& name) const
    {
        TComponent* found = FindComponent(name);
        if (auto* wanted = dynamic_cast<T*>(found))
            return wanted;
        if (found)
            throw ELayoutError(ClassName() + ": '" + found->Name() + "' is a " + found->ClassName() + ", not a " + T::Kind);
        throw ELayoutError(ClassName() + ": no " + T::Kind + " named '" + name + "'");
    }

    bool Loading() const { return loading_; }

    // The inside: the index of the owned components by name, and the calls the layout
    // reader makes (ui/core/Component_p.h); for the library's own parts, not programs.
    struct Private;

protected:
    void DestroyComponents();
    // The properties a layout may store for this class: each class lists its own and
    // names its base's table.
    virtual const PropertyTable& StoredProperties() const;
    // Runs once all of the layout has been read.
    virtual void Loaded() { loading_ = false; }

private:
    void Index(TComponent* component);
    void Unindex(TComponent* component);

    TComponent* owner_;
    QString name_;
    std::vector<TComponent*> components_;
    // Made with the first named component it owns.
    std::unique_ptr<Private> d;
    bool loading_ { false };
    bool destroying_ { false };
};

