// SPDX-License-Identifier: MIT
#pragma once

#include "ui/core/Control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A text that sizes itself to its caption, keeping its left edge. A caption too wide
// for the room its window leaves is drawn in the narrow companion of the face.
class TLabel : public TControl {
public:
    static constexpr const char* Kind = "TLabel";
    explicit TLabel(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    const PropertyTable& StoredProperties() const override;
    void Loaded() override;
    // While a layout is read, the stored size stands until Loaded.
    void FontChanged() override
    {
        if (!Loading())
            AdjustBounds();
    }

private:
    // The width the caption may take: up to 4 pixels inside what its parent leaves.
    int TextRoom() const;
    // Takes the size of its caption; while a layout is read its callers leave the
    // stored size standing, until Loaded.
    void AdjustBounds();

    TAlignment alignment_ { taLeftJustify };
};
