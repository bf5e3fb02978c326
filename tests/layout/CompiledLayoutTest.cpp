// SPDX-License-Identifier: MIT
// A layout compiled into a program builds the window that reading its file at run time
// builds: the two go through the same reader and the same building of the window, and
// must not disagree in any control, property or pixel.
#include "CompiledLayouts.h"
#include "GuiTest.h"

#include "ui/controls/Form.h"
#include "ui/controls/LayoutBinding.h"
#include "ui/core/WidgetOf.h"
#include "ui/layout/LayoutReader.h"

#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window built from a compiled-in description, with no fields and handlers that do
// nothing, as the preview builds a window read from its file.
class TCompiledForm : public TForm {
public:
    TCompiledForm(const CompiledLayout& layout)
        : TForm(nullptr)
    {
        LoadLayout(LayoutBinding("compiled", layout.description.data(), layout.description.size(), layout.kinds));
    }
};

// Every property Qt keeps of the widget that can be compared, by name.
std::map<QString, QVariant> WidgetProperties(const QWidget& widget)
{
    std::map<QString, QVariant> properties;
    const QMetaObject* meta = widget.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.metaType().isEqualityComparable())
            properties[QString::fromLatin1(property.name())] = property.read(&widget);
    }
    return properties;
}

// The widgets the Tab key runs through from the window, by their controls' names.
QStringList FocusChain(const TForm& form)
{
    std::map<const QWidget*, QString> names;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<const TControl*>(form.Components(i)))
            names[WidgetOf(*control)] = control->Name();
    }
    QStringList chain;
    const QWidget* window = WidgetOf(form);
    for (const QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain()) {
        if (auto it = names.find(at); it != names.end())
            chain << it->second;
    }
    return chain;
}

void ExpectSameWidget(const QWidget& compiled, const QWidget& read, const QString& name)
{
    const auto want = WidgetProperties(read);
    const auto got = WidgetProperties(compiled);
    ASSERT_EQ(got.size(), want.size()) << name.toStdString();
    for (const auto& [property, value] : want)
        EXPECT_EQ(got.at(property), value) << name.toStdString() << '.' << property.toStdString();
}

class CompiledLayoutTest : public ::testing::TestWithParam<CompiledLayout> { };

TEST_P(CompiledLayoutTest, BuildsTheWindowThatReadingItsFileBuilds)
{
    QFile file(GetParam().file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
    TForm read(nullptr);
    ReadLayoutAlone(read, file.readAll(), GetParam().file);
    TCompiledForm compiled(GetParam());

    ASSERT_EQ(compiled.ComponentCount(), read.ComponentCount());
    ExpectSameWidget(*WidgetOf(compiled), *WidgetOf(read), compiled.Name());
    for (int i = 0; i < read.ComponentCount(); ++i) {
        const auto& want = dynamic_cast<const TControl&>(*read.Components(i));
        const auto* got = dynamic_cast<const TControl*>(compiled.Components(i));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ClassName(), want.ClassName());
        EXPECT_EQ(got->Name(), want.Name());
        EXPECT_EQ(got->TabOrder(), want.TabOrder()) << want.Name().toStdString();
        EXPECT_EQ(got->Font(), want.Font()) << want.Name().toStdString();
        ExpectSameWidget(*WidgetOf(*got), *WidgetOf(want), want.Name());
    }
    EXPECT_EQ(FocusChain(compiled), FocusChain(read));
    // What no property tells, a figure's fill and outline, the pixels do.
    EXPECT_EQ(WidgetOf(compiled)->grab().toImage(), WidgetOf(read)->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(EachLayout, CompiledLayoutTest, ::testing::ValuesIn(kCompiledLayouts),
    [](const auto& info) { return std::string(info.param.name); });

}
