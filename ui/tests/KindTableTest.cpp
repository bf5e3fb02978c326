// SPDX-License-Identifier: MIT
// A window class that includes the window's header and the header of its one field's
// kind, as a program's does: its layout still may name every kind of the library, and
// a wrong one is told as such.
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"
#include "ui/core/LayoutError.h"

#include "GuiTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class TShapeWindow : public TForm {
public:
    TShapeWindow(const QString& layout)
        : TForm(nullptr)
    {
        FIELD(Shape1);
        LoadLayout(layout);
    }

    TShape* Shape1 {};
};

// The line the window stops with when built from this list of controls.
std::string Rejection(const QByteArray& controls)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Form1.json");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"name": "Form1", "controls": [)" + controls + "]}");
    file.close();
    try {
        TShapeWindow window(path);
    } catch (const ELayoutError& error) {
        return QString::fromUtf8(error.what()).remove(path + ": ").toStdString();
    }
    return "the layout was accepted";
}

TEST(KindTable, AControlOfAnotherKindThanItsFieldIsToldAsSuch)
{
    EXPECT_EQ(Rejection(R"({"name": "Shape1", "kind": "TLabel"})"),
        "Shape1: is a TLabel, but the window's field is a TShape");
}

class KindWithoutField : public testing::TestWithParam<const char*> { };

// Each kind is made, and found to lack its field, rather than being unknown.
TEST_P(KindWithoutField, IsKnownToTheWindow)
{
    const QByteArray kind = GetParam();
    EXPECT_EQ(Rejection(R"({"name": "Shape1", "kind": "TShape"}, {"name": "Other1", "kind": ")" + kind + R"("})"),
        "Other1: no field of TShapeWindow has this name");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindWithoutField, testing::Values("TButton", "TCheckBox", "TLabel", "TMemo", "TShape"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}
