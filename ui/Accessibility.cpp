/*
 * Answers Qt's accessibility queries for the program's own controls. Once the factory is
 * registered, Qt hands it an object, which is traced back to its TControl. A shape gets an
 * interface that speaks its name and fill colour, a form is presented as a window, and for
 * anything else the null result leaves the choice to Qt.
 */
#include "Accessibility.h"

#include "Form.h"
#include "Shape.h"

#include <QAccessibleWidget>

namespace {

// The colour words a screen reader speaks for a figure's fill.
QString ColourWord(TColor color)
{
    switch (color) {
    case clWhite: return "weiß";
    case clRed: return "rot";
    case clBlue: return "blau";
    case clLime: return "hellgrün";
    case clNavy: return "marineblau";
    case clBlack: return "schwarz";
    // Red sits in the lowest byte and blue in the third: 0xFF8000 is spoken as "#0080ff".
    default: return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)).name();
    }
}

class AccessibleFigure : public QAccessibleWidget {
public:
    AccessibleFigure(QWidget* widget, const TShape& shape)
        : QAccessibleWidget(widget, QAccessible::Graphic)
        , shape_(shape)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return shape_.Name();
        if (t == QAccessible::Description)
            return ColourWord(shape_.Brush.Color());
        return QAccessibleWidget::text(t);
    }

private:
    // A reference, so each query reads the shape's current name and brush; the shape must outlive
    // this interface.
    const TShape& shape_;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* control = TControl::Of(static_cast<QWidget*>(object));
    if (auto* shape = dynamic_cast<TShape*>(control))
        return new AccessibleFigure(static_cast<QWidget*>(object), *shape);
    if (dynamic_cast<TForm*>(control))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}
