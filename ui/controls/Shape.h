// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/ShapeGeometry.h"
#include "ui/core/Control.h"
#include "ui/core/Events.h"

#include <functional>
#include <map>

// The fill of a figure.
class TBrush {
public:
    explicit TBrush(std::function<void()> changed)
        : changed_(std::move(changed))
    {
    }
    TColor Color() const { return color_; }
    void SetColor(TColor color);

private:
    TColor color_ { clWhite };
    std::function<void()> changed_;
};

// The outline of a figure.
class TPen {
public:
    explicit TPen(std::function<void()> changed)
        : changed_(std::move(changed))
    {
    }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    TColor color_ { clBlack };
    int width_ { 1 };
    std::function<void()> changed_;
};

// A figure's mouse event: tells the figure whenever a handler is set or cleared, since
// only a figure that answers presses takes the keyboard focus.
class TFigureMouseEvent : public TMouseEvent {
public:
    explicit TFigureMouseEvent(std::function<void()> changed)
        : changed_(std::move(changed))
    {
    }
    TFigureMouseEvent(const TFigureMouseEvent&) = delete;
    TFigureMouseEvent& operator=(const TFigureMouseEvent& other) { return *this = static_cast<const TMouseEvent&>(other); }
    TFigureMouseEvent& operator=(const TMouseEvent& handler)
    {
        TMouseEvent::operator=(handler);
        changed_();
        return *this;
    }

private:
    std::function<void()> changed_;
};

// A figure drawn in the control's bounds, outlined with the pen and filled with
// the brush. Any mouse button pressed on it raises OnMouseDown. While it has a
// handler it is in its window's Tab chain too (the mouse gives it no focus): focused,
// it shows a ring in the desktop's highlight colour inside its outline, space, Return
// and Enter press it, and the arrow keys move to the figure before or after it.
class TShape : public TControl {
public:
    static constexpr const char* Kind = "TShape";
    explicit TShape(TComponent* owner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

    // What a fill means in the program, said by a screen reader after its colour
    // ("markiert" for a marked stick); empty where a fill means nothing more.
    QString FillMeaning(TColor color) const;
    void SetFillMeaning(TColor color, const QString& meaning);

    // A mouse press at (X, Y) in the figure: raises OnMouseDown.
    void MouseDown(TMouseButton button, TShiftState shift, int X, int Y);
    // A press as the left button gives it at the centre: from the keyboard or a
    // screen reader.
    void Press();

    TBrush Brush;
    TPen Pen;
    TFigureMouseEvent OnMouseDown;

protected:
    const PropertyTable& StoredProperties() const override;

private:
    class Canvas;
    TShapeType shape_ { stRectangle };
    std::map<TColor, QString> fillMeanings_;
};
