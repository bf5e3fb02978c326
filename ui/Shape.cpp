// SPDX-License-Identifier: MIT
#include "Shape.h"

#include "LayoutValue.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

// Paints geometric figures and turns mouse presses on them into program events. Brush and pen hold
// the colours and the outline's width, and call back only when a value really changes; TShape's
// constructor ties these callbacks to a repaint of its canvas. The canvas keeps no copy of the
// figure's state but reads it afresh at each paint, and hands presses to MouseDown, which raises
// OnMouseDown. A stored layout comes in through ReadProperty, which uses the same setters as the
// program.
void TBrush::SetColor(TColor color)
{
    if (color_ == color)
        return;
    // Stored before changed_ runs: the accessibility event sent from there can have the
    // description read back at once, and that reads this colour.
    color_ = color;
    changed_();
}

void TPen::SetColor(TColor color)
{
    if (color_ == color)
        return;
    color_ = color;
    changed_();
}

void TPen::SetWidth(int width)
{
    if (width_ == width)
        return;
    width_ = width;
    changed_();
}

// The widget a figure stands on: paints the figure and reports presses.
class TShape::Canvas : public QWidget {
public:
    explicit Canvas(TShape& shape)
        : shape_(shape)
    {
    }

protected:
    // The outline is the band between the figure's outer edge and the same figure
    // drawn the pen's width further in; both are filled, never stroked, so a figure
    // keeps its exact pixels at every screen scale.
    void paintEvent(QPaintEvent*) override
    {
        // A pen of width 0 still gets an outline one pixel wide, though ShapeGeometry is given the
        // width as set.
        const int pen = std::max(1, shape_.Pen.Width());
        const ShapeFigure f = ShapeGeometry(shape_.Shape(), width(), height(), shape_.Pen.Width());
        // Integer halves put the odd pixel of an even pen at the left and top: width 3 reaches one
        // pixel beyond the figure on both sides, width 2 one pixel beyond Left and none beyond
        // Right.
        const QRectF outer(QPointF(f.Left - pen / 2, f.Top - pen / 2),
            QPointF(f.Right - 1 + (pen + 1) / 2, f.Bottom - 1 + (pen + 1) / 2));
        QPainter painter(this);
        // On whole screen pixels, so that at a fractional scale (1.5: a figure at 127.5)
        // every edge of the outline is equally thick: the pen's width scaled and rounded.
        const QTransform toScreen = painter.deviceTransform();
        const QRectF screenOuter = OnPixels(toScreen.mapRect(outer));
        // At scale 1.5 a pen of 1 becomes 2 screen pixels and a pen of 3 becomes 5; the lower
        // bound keeps the outline visible at small scales.
        const qreal ring = std::max(1.0, std::round(pen * devicePixelRatioF()));
        const QRectF screenInner = screenOuter.adjusted(ring, ring, -ring, -ring);
        // The painter still expects widget coordinates, so the rounded boxes are mapped back
        // before drawing.
        const QTransform fromScreen = toScreen.inverted();
        const qreal corner = f.Corner / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(shape_.Pen.Color(), palette()));
        // Fills the whole figure in the pen's colour; the brush then covers all but the ring.
        painter.drawPath(Outline(fromScreen.mapRect(screenOuter), corner));
        // A figure no thicker than its two rings has no inside left and stays wholly in the pen's
        // colour.
        if (screenInner.isValid()) {
            painter.setBrush(ToQColor(shape_.Brush.Color(), palette()));
            // The inner corner is rounded less by the pen's width, so that the band keeps its
            // thickness around the bend; a pen wider than the radius gives square inner corners.
            painter.drawPath(Outline(fromScreen.mapRect(screenInner), std::max(0.0, corner - pen)));
        }
    }

    static QRectF OnPixels(const QRectF& r)
    {
        return QRectF(QPointF(std::round(r.left()), std::round(r.top())), QPointF(std::round(r.right()), std::round(r.bottom())));
    }

    // Squares and circles share the paths of rectangles and ellipses, so only the box passed in
    // can set them apart.
    QPainterPath Outline(const QRectF& box, qreal cornerRadius) const
    {
        QPainterPath path;
        switch (shape_.Shape()) {
        case stRectangle:
        case stSquare:
            path.addRect(box);
            break;
        case stRoundRect:
        case stRoundSquare:
            path.addRoundedRect(box, cornerRadius, cornerRadius);
            break;
        case stEllipse:
        case stCircle:
            path.addEllipse(box);
            break;
        }
        return path;
    }

    // A double click reaches here as a second press, flagged ssDouble.
    void mousePressEvent(QMouseEvent* event) override
    {
        TShiftState shift;
        const Qt::KeyboardModifiers keys = event->modifiers();
        // The buttons held down, the one just pressed among them: a left press while the right is
        // held gives both ssLeft and ssRight.
        const Qt::MouseButtons buttons = event->buttons();
        if (keys & Qt::ShiftModifier) shift |= ssShift;
        if (keys & Qt::AltModifier) shift |= ssAlt;
        if (keys & Qt::ControlModifier) shift |= ssCtrl;
        if (buttons & Qt::LeftButton) shift |= ssLeft;
        if (buttons & Qt::RightButton) shift |= ssRight;
        if (buttons & Qt::MiddleButton) shift |= ssMiddle;
        if (event->type() == QEvent::MouseButtonDblClick) shift |= ssDouble;
        const QPoint at = event->position().toPoint();
        shape_.MouseDown(ButtonOf(event->button()), shift, at.x(), at.y());
    }

private:
    static TMouseButton ButtonOf(Qt::MouseButton button)
    {
        switch (button) {
        case Qt::LeftButton: return mbLeft;
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        case Qt::ForwardButton: return mbExtra2;
        default: return mbExtra1;
        }
    }

    TShape& shape_;
};

// The canvas is made before Brush, Pen and the other members exist, so its constructor may keep
// the reference but must not read through it.
TShape::TShape(TComponent* owner)
    : TControl(owner, new Canvas(*this))
    , Brush([this] {
        Widget()->update();
        // The spoken description names the fill, so a new brush colour is announced; the pen is
        // not part of it and only repaints.
        QAccessibleEvent changed(Widget(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    })
    , Pen([this] { Widget()->update(); })
{
    SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape)
{
    if (shape_ == shape)
        return;
    shape_ = shape;
    Widget()->update();
}

// Empty for a colour without a meaning; the description is then the colour word alone.
QString TShape::FillMeaning(TColor color) const
{
    auto it = fillMeanings_.find(color);
    return it == fillMeanings_.end() ? QString() : it->second;
}

// A second meaning for a colour replaces the first. The change is announced even if the figure
// does not have that fill at the moment.
void TShape::SetFillMeaning(TColor color, const QString& meaning)
{
    fillMeanings_[color] = meaning;
    QAccessibleEvent changed(Widget(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TShape::MouseDown(TMouseButton button, TShiftState shift, int X, int Y)
{
    OnMouseDown(this, button, shift, X, Y);
}

void TShape::ReadProperty(const QString& key, const LayoutValue& value)
{
    if (key == "Shape")
        SetShape(value.Enum<TShapeType>({ { "stRectangle", stRectangle }, { "stSquare", stSquare },
            { "stRoundRect", stRoundRect }, { "stRoundSquare", stRoundSquare },
            { "stEllipse", stEllipse }, { "stCircle", stCircle } }));
    else if (key == "Brush")
        value.ForEachMember([this](const QString& member, const LayoutValue& v) {
            if (member == "Color")
                Brush.SetColor(v.Color());
            // Figures are filled solid; no other style is drawn.
            else if (member == "Style")
                v.Enum<int>({ { "bsSolid", 0 } });
            else
                v.Fail("TBrush has no property '" + member + "'");
        });
    else if (key == "Pen")
        value.ForEachMember([this](const QString& member, const LayoutValue& v) {
            if (member == "Color")
                Pen.SetColor(v.Color());
            else if (member == "Width")
                Pen.SetWidth(v.Int(0, 100));
            // Outlines are solid; no other style is drawn.
            else if (member == "Style")
                v.Enum<int>({ { "psSolid", 0 } });
            else
                v.Fail("TPen has no property '" + member + "'");
        });
    else if (key == "OnMouseDown")
        OnMouseDown = value.MouseEvent();
    else
        TControl::ReadProperty(key, value);
}
