// SPDX-License-Identifier: MIT
#include "LayoutTable.h"

#include "GuiTest.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Memo.h"
#include "ui/controls/MemoLines.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace table {

namespace {

// Compares a built window with two descriptions joined by name: the model gives each control's
// place, kind and caption, the table row its tab order, font, state and the values special to its
// kind. ExpectBuiltAsModelled checks the window itself, then walks the model and passes each
// control with its row to ExpectControl. Label sizes and the TextHeight are compared with the
// stored JSON instead. The checks are not fatal, so one run can report several differences.
QRect BoundsOf(const TControl& control)
{
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

// No value means a kind without a caption here; ExpectControl treats that as empty, so such a
// control must be modelled with an empty caption.
std::optional<QString> CaptionOf(const TControl& control)
{
    if (auto* button = dynamic_cast<const TButton*>(&control))
        return button->Caption();
    if (auto* box = dynamic_cast<const TCheckBox*>(&control))
        return box->Caption();
    if (auto* label = dynamic_cast<const TLabel*>(&control))
        return label->Caption();
    return std::nullopt;
}

void ExpectFigure(const TShape& shape, const Figure& figure)
{
    EXPECT_EQ(shape.Shape(), figure.kind);
    EXPECT_EQ(shape.Brush.Color(), figure.brush);
    EXPECT_EQ(shape.Pen.Color(), figure.pen);
    EXPECT_EQ(shape.Pen.Width(), figure.penWidth);
}

// The window as the Form1.json the program embeds stores it, for the numbers nothing
// built keeps.
QJsonObject StoredWindow(const char* program)
{
    // The program's name selects the resource: "tipcard" reads ":/tipcard/Form1.json".
    QFile file(QString(":/%1/Form1.json").arg(program));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QSize StoredSize(const QJsonObject& window, const QString& name)
{
    for (const QJsonValue control : window.value("controls").toArray()) {
        if (control["name"].toString() == name)
            return { control["Width"].toInt(), control["Height"].toInt() };
    }
    // A default QSize is -1 by -1, so a label missing from the file cannot pass for one stored
    // with size 0 by 0.
    return {};
}

void ExpectControl(const TControl& control, const ModelledControl& modelled, const Control& row, const QJsonObject& stored)
{
    // Adds the control's name to each failure below, including those reported from ExpectFigure.
    SCOPED_TRACE(modelled.name.toStdString());
    const QWidget* widget = WidgetOf(control);
    EXPECT_EQ(control.ClassName(), modelled.kind);
    const auto* label = dynamic_cast<const TLabel*>(&control);
    if (label) {
        // Position is checked twice, in the control's own values and in its widget, so that a
        // value kept but not passed on to Qt shows up.
        EXPECT_EQ(BoundsOf(control).topLeft(), modelled.bounds.topLeft());
        EXPECT_EQ(widget->pos(), modelled.bounds.topLeft());
        // The window replaces the stored size with the caption's: only the file keeps it.
        EXPECT_EQ(StoredSize(stored, modelled.name), modelled.bounds.size()) << "the label's size in Form1.json";
        // A row without an alignment stands for left-justified.
        EXPECT_EQ(label->Alignment(), row.alignment.value_or(taLeftJustify));
    } else {
        EXPECT_EQ(BoundsOf(control), modelled.bounds);
        EXPECT_EQ(widget->geometry(), modelled.bounds);
    }
    EXPECT_EQ(CaptionOf(control).value_or(QString()), modelled.caption);
    EXPECT_EQ(control.TabOrder(), row.tabOrder);
    EXPECT_EQ(control.Font(), row.font);
    EXPECT_EQ(control.Enabled(), row.enabled);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
    EXPECT_EQ(control.Visible(), row.visible);
    // Qt calls a widget visible only while its window is shown too, so the form must be on the
    // screen before this check.
    EXPECT_EQ(widget->isVisible(), row.visible);
    if (auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        // The optional values of a row have defaults: a box is expected unticked, a memo empty and
        // a figure as a default Figure describes it.
        EXPECT_EQ(box->Checked(), row.checked.value_or(false));
    }
    if (auto* memo = dynamic_cast<const TMemo*>(&control)) {
        EXPECT_EQ(LinesOf(memo->Lines), row.lines.value_or(QStringList {}));
    }
    if (auto* shape = dynamic_cast<const TShape*>(&control))
        ExpectFigure(*shape, row.figure.value_or(Figure {}));
}

}

void ExpectBuiltAsModelled(const TForm& form, const char* program, const WindowModel& model, const Window& window,
    const std::vector<Control>& controls)
{
    const QJsonObject stored = StoredWindow(program);
    // Without decorations on the headless platform the frame is the whole window.
    EXPECT_EQ(WidgetOf(form)->frameGeometry(), model.frame) << "the window";
    EXPECT_EQ(BoundsOf(form), model.frame) << "the window";
    EXPECT_EQ(form.Caption(), model.caption);
    EXPECT_EQ(form.Color(), window.color);
    EXPECT_EQ(form.Font(), window.font);
    EXPECT_EQ(stored.value("TextHeight").toInt(), window.textHeight) << "the window's TextHeight in Form1.json";

    // Names from both sides, compared at the end to find controls that only one side has.
    QStringList built, modelled;
    for (const TControl* control : form.ComponentsOf<TControl>())
        built << control->Name();
    for (const ModelledControl& place : model.controls) {
        modelled << place.name;
        const auto row = std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.name == place.name; });
        if (row == controls.end()) {
            ADD_FAILURE() << "the table has no row for " << place.name.toStdString();
            // The name is already in the modelled list, so the comparison of names still covers
            // this control.
            continue;
        }
        // A modelled control that was not built is passed over here; the comparison of names below
        // reports it.
        if (auto* control = dynamic_cast<const TControl*>(form.FindComponent(place.name)))
            ExpectControl(*control, place, *row, stored);
    }
    // Sorted because the order of building is not under test. Duplicates stay, so a name built
    // twice but modelled once still differs.
    built.sort();
    modelled.sort();
    EXPECT_EQ(built, modelled) << "the window's controls";
}

}
