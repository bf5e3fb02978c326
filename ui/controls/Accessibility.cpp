// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "Form.h"
#include "Shape.h"
#include "WidgetOf.h"

#include <QAccessibleWidget>
#include <QWidget>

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
    default: return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)).name();
    }
}

// A figure's name: its component name, or, for one made at run time without a name,
// the name the designer would have given it, its kind and its place among its
// owner's figures.
QString NameOf(const TShape& shape)
{
    if (!shape.Name().isEmpty() || !shape.Owner())
        return shape.Name();
    int place = 0;
    for (int i = 0; i < shape.Owner()->ComponentCount(); ++i) {
        const TComponent* component = shape.Owner()->Components(i);
        place += dynamic_cast<const TShape*>(component) != nullptr;
        if (component == &shape)
            break;
    }
    return QString("Shape%1").arg(place);
}

// A figure is a graphic named by its control and described by its fill. One that
// answers mouse presses offers the press action, so that a screen reader or a switch
// can press it as the left mouse button does at its centre.
class AccessibleFigure : public QAccessibleWidget {
public:
    AccessibleFigure(QWidget* widget, TShape& shape)
        : QAccessibleWidget(widget, QAccessible::Graphic)
        , shape_(shape)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return NameOf(shape_);
        if (t == QAccessible::Description) {
            const QString meaning = shape_.FillMeaning(shape_.Brush.Color());
            return ColourWord(shape_.Brush.Color()) + (meaning.isEmpty() ? "" : ", " + meaning);
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (shape_.OnMouseDown && shape_.Visible() && shape_.Enabled())
            return { pressAction() };
        return {};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && !actionNames().isEmpty())
            shape_.Press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TShape& shape_;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* control = ControlOf(static_cast<QWidget*>(object));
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
