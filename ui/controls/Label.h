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
    void FontChanged() override { AdjustBounds(); }

private:
    // The width the caption may take: up to 4 pixels inside what its parent leaves.
    int TextRoom() const;
    void AdjustBounds();

    TAlignment alignment_ { taLeftJustify };
};
