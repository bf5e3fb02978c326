// SPDX-License-Identifier: MIT
#include "LayoutTable.h"

#include "GuiTest.h"
#include "StoredLayout.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Memo.h"
#include "ui/controls/MemoLines.h"
#include "ui/controls/Shape.h"
#include "ui/core/WidgetOf.h"

namespace table {

namespace {

QRect BoundsOf(const TControl& control)
{
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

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

void ExpectControl(const TControl& control, const Control& row, const StoredLayout& stored)
{
    SCOPED_TRACE(row.name.toStdString());
    const QWidget* widget = WidgetOf(control);
    const auto* label = dynamic_cast<const TLabel*>(&control);
    if (label) {
        EXPECT_EQ(BoundsOf(control).topLeft(), row.bounds.topLeft());
        EXPECT_EQ(widget->pos(), row.bounds.topLeft());
        // The window replaces the stored size with the caption's: only the file keeps it.
        EXPECT_EQ(stored[row.name].bounds.size(), row.bounds.size()) << "the label's size in Form1.json";
        EXPECT_EQ(label->Alignment(), row.alignment.value_or(taLeftJustify));
    } else {
        EXPECT_EQ(BoundsOf(control), row.bounds);
        EXPECT_EQ(widget->geometry(), row.bounds);
    }
    EXPECT_EQ(CaptionOf(control), row.caption);
    EXPECT_EQ(control.TabOrder(), row.tabOrder);
    EXPECT_EQ(control.Font(), row.font);
    EXPECT_EQ(control.Enabled(), row.enabled);
    EXPECT_EQ(widget->isEnabled(), row.enabled);
    EXPECT_EQ(control.Visible(), row.visible);
    EXPECT_EQ(widget->isVisible(), row.visible);
    if (auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        EXPECT_EQ(box->Checked(), row.checked.value_or(false));
    }
    if (auto* memo = dynamic_cast<const TMemo*>(&control)) {
        EXPECT_EQ(LinesOf(memo->Lines), row.lines.value_or(QStringList {}));
    }
    if (auto* shape = dynamic_cast<const TShape*>(&control))
        ExpectFigure(*shape, row.figure.value_or(Figure {}));
}

}

void ExpectBuiltAsTabled(const TForm& form, const char* program, const Window& window,
    const std::vector<Control>& controls)
{
    const StoredLayout& stored = StoredLayout::Of(program);
    // Without decorations on the headless platform the frame is the whole window.
    EXPECT_EQ(WidgetOf(form)->frameGeometry(), window.frame) << "the window";
    EXPECT_EQ(BoundsOf(form), window.frame) << "the window";
    EXPECT_EQ(form.Caption(), window.caption);
    EXPECT_EQ(form.Color(), window.color);
    EXPECT_EQ(form.Font(), window.font);
    EXPECT_EQ(stored.TextHeight(), window.textHeight) << "the window's TextHeight in Form1.json";

    QStringList built, tabled;
    for (const TControl* control : form.ComponentsOf<TControl>())
        built << control->Name();
    for (const Control& row : controls) {
        tabled << row.name;
        if (auto* control = dynamic_cast<const TControl*>(form.FindComponent(row.name)))
            ExpectControl(*control, row, stored);
    }
    built.sort();
    tabled.sort();
    EXPECT_EQ(built, tabled) << "the window's controls";
}

void ExpectTestsReadTheLayoutAsBuilt(const TForm& form, const char* program)
{
    const StoredLayout& stored = StoredLayout::Of(program);
    EXPECT_EQ(QRect(stored.Corner(), stored.Frame()), WidgetOf(form)->frameGeometry());
    EXPECT_EQ(stored.Caption(), form.Caption());
    ASSERT_EQ(int(stored.Controls().size()), int(form.ComponentsOf<TControl>().size()));
    for (const StoredLayout::Control& read : stored.Controls()) {
        auto* control = dynamic_cast<const TControl*>(form.FindComponent(read.name));
        ASSERT_NE(control, nullptr) << read.name.toStdString();
        EXPECT_EQ(read.kind, control->ClassName()) << read.name.toStdString();
        EXPECT_EQ(read.caption, CaptionOf(*control).value_or(QString())) << read.name.toStdString();
        if (read.fontPixels != 0) {
            EXPECT_EQ(-read.fontPixels, control->Font().Height) << read.name.toStdString();
        }
        if (read.kind == TLabel::Kind) {
            EXPECT_EQ(read.bounds.topLeft(), BoundsOf(*control).topLeft()) << read.name.toStdString();
        } else {
            EXPECT_EQ(read.bounds, BoundsOf(*control)) << read.name.toStdString();
        }
    }
}

}
