// SPDX-License-Identifier: MIT
#include "ui/controls/Shape.h"

#include "ui/core/ColorOnScreen.h"
#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A screen reader hears that the figure's description changed. Only while one listens:
// the event would make the figure's accessible interface to tell it to nobody.
void TellDescriptionChanged(QWidget* figure)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(figure, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// Half away from zero, as std::round, but inline: the one call of the C library's maths
// here put it into every program's search for the symbols Qt binds at start.
qreal Rounded(qreal value)
{
    return qRound(value);
}

TShapeType ShapeTypeOf(const LayoutValue& value)
{
    return value.Enum<TShapeType>({ { "stRectangle", stRectangle }, { "stSquare", stSquare },
        { "stRoundRect", stRoundRect }, { "stRoundSquare", stRoundSquare }, { "stEllipse", stEllipse },
        { "stCircle", stCircle } });
}

// A brush's and a pen's members, checked; what they set kept as numbers.
StoredValue ReadBrush(const LayoutValue& value)
{
    StoredMembers members;
    value.ForEachMember([&](const QString& member, const LayoutValue& v) {
        if (member == "Color")
            members.emplace_back("Color", v.Color());
        // Figures are filled solid; no other style is drawn.
        else if (member == "Style")
            v.Enum<int>({ { "bsSolid", 0 } });
        else
            v.Fail("TBrush has no property '" + member + "'");
    });
    return members;
}

StoredValue ReadPen(const LayoutValue& value)
{
    StoredMembers members;
    value.ForEachMember([&](const QString& member, const LayoutValue& v) {
        if (member == "Color")
            members.emplace_back("Color", v.Color());
        else if (member == "Width")
            members.emplace_back("Width", v.Int(0, 100));
        // Outlines are solid; no other style is drawn.
        else if (member == "Style")
            v.Enum<int>({ { "psSolid", 0 } });
        else
            v.Fail("TPen has no property '" + member + "'");
    });
    return members;
}

void SetBrush(TComponent& shape, const StoredValue& value)
{
    for (const auto& [member, number] : std::get<StoredMembers>(value)) {
        if (member == u"Color")
            static_cast<TShape&>(shape).Brush.SetColor(TColor(number));
    }
}

void SetPen(TComponent& shape, const StoredValue& value)
{
    TPen& pen = static_cast<TShape&>(shape).Pen;
    for (const auto& [member, number] : std::get<StoredMembers>(value)) {
        if (member == u"Color")
            pen.SetColor(TColor(number));
        else
            pen.SetWidth(int(number));
    }
}

}

void TBrush::SetColor(TColor color)
{
    if (color_ == color)
        return;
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
class TShape::Canvas : public QWidget, public TControl::Private {
public:
    Canvas(TShape& shape, QWidget* parent)
        : QWidget(parent)
        , TControl::Private(this)
        , shape_(shape)
    {
    }

protected:
    // The outline is the band between the figure's outer edge and the same figure
    // drawn the pen's width further in; both are filled, never stroked, so a figure
    // keeps its exact pixels at every screen scale.
    void paintEvent(QPaintEvent*) override
    {
        const int pen = std::max(1, shape_.Pen.Width());
        const ShapeFigure f = ShapeGeometry(shape_.Shape(), width(), height(), shape_.Pen.Width());
        const QRectF outer(QPointF(f.Left - pen / 2, f.Top - pen / 2),
            QPointF(f.Right - 1 + (pen + 1) / 2, f.Bottom - 1 + (pen + 1) / 2));
        QPainter painter(this);
        // On whole screen pixels, so that at a fractional scale (1.5: a figure at 127.5)
        // every edge of the outline is equally thick: the pen's width scaled and rounded.
        const QTransform toScreen = painter.deviceTransform();
        const QRectF screenOuter = OnPixels(toScreen.mapRect(outer));
        const qreal ring = std::max(1.0, Rounded(pen * devicePixelRatioF()));
        QRectF screenInner = screenOuter.adjusted(ring, ring, -ring, -ring);
        const QTransform fromScreen = toScreen.inverted();
        const qreal corner = f.Corner / 2.0;
        qreal innerCorner = std::max(0.0, corner - pen);
        painter.setPen(Qt::NoPen);
        Fill(painter, fromScreen.mapRect(screenOuter), corner, ToQColor(shape_.Pen.Color(), palette()));
        if (screenInner.isValid() && hasFocus()) {
            // The focus ring lies on the fill, so that the outline and the figure's
            // bounds stay as they are; the fill's colour still shows inside it.
            Fill(painter, fromScreen.mapRect(screenInner), innerCorner, palette().color(QPalette::Highlight));
            const qreal focusRing = std::max(1.0, Rounded(kFocusRing * devicePixelRatioF()));
            screenInner.adjust(focusRing, focusRing, -focusRing, -focusRing);
            innerCorner = std::max(0.0, innerCorner - kFocusRing);
        }
        if (screenInner.isValid())
            Fill(painter, fromScreen.mapRect(screenInner), innerCorner, ToQColor(shape_.Brush.Color(), palette()));
    }

    // A rectangle on whole screen pixels fills the same pixels as its path would, without
    // the path's trip through the rasterizer.
    void Fill(QPainter& painter, const QRectF& box, qreal cornerRadius, const QColor& colour) const
    {
        if (shape_.Shape() == stRectangle || shape_.Shape() == stSquare)
            return painter.fillRect(box, colour);
        painter.setBrush(colour);
        painter.drawPath(Outline(box, cornerRadius));
    }

    static QRectF OnPixels(const QRectF& r)
    {
        return QRectF(QPointF(Rounded(r.left()), Rounded(r.top())), QPointF(Rounded(r.right()), Rounded(r.bottom())));
    }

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

    // A fill in a desktop colour follows the palette; a screen reader hears it change.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange && IsSystemColor(shape_.Brush.Color()))
            TellDescriptionChanged(this);
        QWidget::changeEvent(event);
    }

    // A double click reaches here as a second press, flagged ssDouble.
    void mousePressEvent(QMouseEvent* event) override
    {
        TShiftState shift;
        const Qt::KeyboardModifiers keys = event->modifiers();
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

    // Space, Return and the keypad's Enter press the figure as a click would; a key
    // held down presses once, as a mouse button held down does. Other keys, the
    // accelerator letters among them, go on to the window.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        switch (plain ? event->key() : Qt::Key_unknown) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!event->isAutoRepeat())
                shape_.Press();
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            FocusNeighbour(false);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            FocusNeighbour(true);
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    static constexpr qreal kFocusRing = 2;

    // The nearest figure before or after this one in the focus chain that takes the
    // focus now (hidden and disabled ones do not); the chain's ends do not wrap round.
    void FocusNeighbour(bool next)
    {
        const auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
        for (QWidget* w = step(this); w != this && w != window(); w = step(w)) {
            if (dynamic_cast<Canvas*>(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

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

TShape::TShape(TComponent* owner)
    : TControl(owner, new Canvas(*this, Private::Home(owner)))
    , Brush([this] {
        WidgetOf(*this)->update();
        TellDescriptionChanged(WidgetOf(*this));
    })
    , Pen([this] { WidgetOf(*this)->update(); })
    , OnMouseDown([this] { WidgetOf(*this)->setFocusPolicy(OnMouseDown ? Qt::TabFocus : Qt::NoFocus); })
{
    SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType shape)
{
    if (shape_ == shape)
        return;
    shape_ = shape;
    WidgetOf(*this)->update();
}

QString TShape::FillMeaning(TColor color) const
{
    auto it = fillMeanings_.find(color);
    return it == fillMeanings_.end() ? QString() : it->second;
}

void TShape::SetFillMeaning(TColor color, const QString& meaning)
{
    fillMeanings_[color] = meaning;
    TellDescriptionChanged(WidgetOf(*this));
}

void TShape::MouseDown(TMouseButton button, TShiftState shift, int X, int Y)
{
    OnMouseDown(this, button, shift, X, Y);
}

void TShape::Press()
{
    MouseDown(mbLeft, ssLeft, Width() / 2, Height() / 2);
}

const PropertyTable& TShape::StoredProperties() const
{
    static const PropertyTable table("TShape", &TControl::StoredProperties(),
        {
            Stored<TShape, ShapeTypeOf, &TShape::SetShape>("Shape",
                { R"(one of "stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle")",
                    R"("stRectangle")", "The figure drawn within its bounds." }),
            { "Brush", ReadBrush, SetBrush,
                { "brush", R"({"Color": "clWhite", "Style": "bsSolid"})", "The fill." } },
            { "Pen", ReadPen, SetPen,
                { "pen", R"({"Color": "clBlack", "Width": 1, "Style": "psSolid"})", "The outline." } },
            Stored<TShape, &LayoutValue::MouseEvent, &TShape::OnMouseDown>("OnMouseDown",
                "Runs when any mouse button is pressed on the figure, with the button, the keys held and "
                "the point within it; space, Return or Enter on the focused figure press the left button "
                "at its centre. While it has a handler the figure is in the Tab chain."),
        });
    return table;
}
