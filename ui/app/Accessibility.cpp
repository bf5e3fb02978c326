// SPDX-License-Identifier: MIT
#include "ui/app/Accessibility.h"

#include "ui/app/ColourWords.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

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
            return ColourWord(shape_.Brush.Color(), widget()->palette()) + (meaning.isEmpty() ? "" : ", " + meaning);
        }
        return QAccessibleWidget::text(t);
    }

    // Press, and the focus action by which a screen reader moves the focus here (AT-SPI's
    // GrabFocus). A hidden figure offers neither, nor one in a disabled window: a
    // disabled control acts by no road.
    QStringList actionNames() const override
    {
        if (!shape_.OnMouseDown || !shape_.Visible() || !widget()->isEnabled())
            return {};
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!actionNames().contains(action))
            return;
        if (action == pressAction())
            shape_.Press();
        else
            QAccessibleWidget::doAction(action);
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
