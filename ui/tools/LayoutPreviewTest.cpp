// SPDX-License-Identifier: MIT
#include "LayoutPreview.h"
#include "NamedHandlers.h"

#include "ui/controls/Form.h"
#include "ui/layout/LayoutReader.h"

#include "GuiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Named {
    const char* name;
    QByteArray layout;
    QStringList lines;
};

void PrintTo(const Named& named, std::ostream* out)
{
    *out << named.name;
}

class HandlerList : public testing::TestWithParam<Named> { };

TEST_P(HandlerList, DeclaresEachHandlerWithTheEventsThatNameIt)
{
    TForm window(nullptr);
    ReadLayoutAlone(window, GetParam().layout, "Form1.json");
    EXPECT_EQ(NamedHandlers(window, GetParam().layout), GetParam().lines);
}

const char* const kClick = "(TObject* Sender)";
const char* const kMouse = "(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)";

INSTANTIATE_TEST_SUITE_P(Layouts, HandlerList,
    testing::Values(Named { "None", R"({"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton"}]})", {} },
        Named { "SharedByTwoAndTheWindow",
            R"({"name": "Form1", "OnCreate": "FormCreate", "controls": [
                {"name": "Button2", "kind": "TButton", "OnClick": "AnyClick"},
                {"name": "Button1", "kind": "TButton", "OnClick": "AnyClick"}]})",
            { QString("void AnyClick%1: Button2.OnClick, Button1.OnClick").arg(kClick),
                QString("void FormCreate%1: Form1.OnCreate").arg(kClick) } },
        // No window class can publish one name for both; each use stands where it shows.
        Named { "OneNameForBothKinds",
            R"({"name": "Form1", "controls": [
                {"name": "Shape1", "kind": "TShape", "OnMouseDown": "Pressed"},
                {"name": "Button1", "kind": "TButton", "OnClick": "Pressed"}]})",
            { QString("void Pressed%1: Button1.OnClick").arg(kClick),
                QString("void Pressed%1: Shape1.OnMouseDown").arg(kMouse) } }),
    [](const testing::TestParamInfo<Named>& info) { return info.param.name; });

QByteArray Layout(const QByteArray& caption)
{
    return R"({"name": "Form1", "Width": 200, "Height": 120, "controls": [
  {"name": "Button1", "kind": "TButton", "Caption": )" + caption + R"(, "OnClick": "Button1Click"}]})";
}

void Save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.commit());
}

// The preview's window on the screen and what it shows: its button's caption, and the
// text of the bar across it (there is no label among its controls), empty without one.
struct Shown {
    QWidget* window { nullptr };
    QString button;
    QString bar;
};

Shown OnScreen()
{
    Shown shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.window = widget;
    }
    if (shown.window) {
        if (auto* button = shown.window->findChild<QAbstractButton*>())
            shown.button = button->text();
        if (auto* bar = shown.window->findChild<QLabel*>())
            shown.bar = bar->text();
    }
    return shown;
}

// A property the reader refuses keeps the window as it was, with the reader's own line
// in the bar; the next good save takes the window's place, without the bar.
TEST(LayoutPreview, KeepsTheLastGoodWindowWithTheFaultInItsBar)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    Save(path, Layout(R"("One")"));
    LayoutPreview preview(path);
    preview.Start();
    ASSERT_EQ(OnScreen().button, "One");
    QWidget* const good = OnScreen().window;

    Save(path, Layout("1"));
    const QString fault = path + ": Button1.Caption: expected a text in double quotes";
    QTRY_COMPARE_WITH_TIMEOUT(OnScreen().bar, fault, 30000);
    EXPECT_EQ(OnScreen().window, good);
    EXPECT_EQ(OnScreen().button, "One");

    Save(path, Layout(R"("Two")"));
    QTRY_COMPARE_WITH_TIMEOUT(OnScreen().button, "Two", 30000);
    EXPECT_EQ(OnScreen().bar, "");
}

}
