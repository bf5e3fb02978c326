#include "Shape.h"

#include "LayoutValue.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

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
class TShape::Canvas : public QWidget {
public:
    explicit Canvas(TShape& shape)
        : shape_(shape)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ShapeFigure f = ShapeGeometry(shape_.Shape(), width(), height(), shape_.Pen.Width());
        // A 1-pixel pen runs along the outermost pixels of the figure, whose right
        // and bottom edges lie one pixel outside it.
        const QRect figure(f.Left, f.Top, f.Right - f.Left - 1, f.Bottom - f.Top - 1);
        QPainter painter(this);
        QPen pen(ToQColor(shape_.Pen.Color(), palette()), shape_.Pen.Width());
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(ToQColor(shape_.Brush.Color(), palette()));
        switch (shape_.Shape()) {
        case stRectangle:
        case stSquare:
            painter.drawRect(figure);
            break;
        case stRoundRect:
        case stRoundSquare:
            painter.drawRoundedRect(figure, f.Corner / 2.0, f.Corner / 2.0);
            break;
        case stEllipse:
        case stCircle:
            painter.drawEllipse(figure);
            break;
        }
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
        shape_.OnMouseDown(&shape_, ButtonOf(event->button()), shift, at.x(), at.y());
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

TShape::TShape(TComponent* owner)
    : TControl(owner, new Canvas(*this))
    , Brush([this] {
        Widget()->update();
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
