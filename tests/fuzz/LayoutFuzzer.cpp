// SPDX-License-Identifier: MIT
// libFuzzer target for the stored-layout reader: whatever the bytes, the value reader
// takes or rejects every stored value, and the window reader builds the window or
// rejects the layout, each time with one line naming the file; nothing crashes, hangs
// or leaks.
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/Shape.h"
#include "ui/core/HandlerTable.h"
#include "ui/core/LayoutValue.h"
#include "ui/layout/LayoutReader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// A window with a field of every kind and handlers of both signatures.
class TFuzzForm : public TForm {
public:
    TFuzzForm()
        : TForm(nullptr)
    {
        FIELD(Button1);
        FIELD(CheckBox1);
        FIELD(Label1);
        FIELD(Memo1);
        FIELD(Shape1);
        Publish("FormCreate", &TFuzzForm::Notify);
        Publish("Button1Click", &TFuzzForm::Notify);
        Publish("Shape1MouseDown", &TFuzzForm::MouseDown);
    }
    void Load(const QByteArray& data) { ReadLayout(*this, data, "fuzz.json"); }

    TButton* Button1 {};
    TCheckBox* CheckBox1 {};
    TLabel* Label1 {};
    TMemo* Memo1 {};
    TShape* Shape1 {};

    void Notify(TObject*) { }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

// The same handlers without a window, for the value reader.
struct THandlers : TObject {
    void Notify(TObject*) { }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

void ExpectOneLineNamingTheFile(const ELayoutError& error)
{
    const char* message = error.what();
    if (std::strncmp(message, "fuzz.json: ", 11) != 0 || std::strchr(message, '\n')) {
        std::fprintf(stderr, "not one line naming the file: %s\n", message);
        std::abort();
    }
}

// Reads the value in every way a property can, then each member of an object the same.
void ReadEveryWay(const LayoutValue& value)
{
    const std::function<void(const LayoutValue&)> readers[] = {
        [](const LayoutValue& v) { v.Int(-32767, 32767); },
        [](const LayoutValue& v) { v.Bool(); },
        [](const LayoutValue& v) { v.String(); },
        [](const LayoutValue& v) { v.Strings(); },
        [](const LayoutValue& v) { v.Color(); },
        [](const LayoutValue& v) { v.NotifyEvent(); },
        [](const LayoutValue& v) { v.MouseEvent(); },
        [](const LayoutValue& v) { v.Enum<int>({ { "bsSolid", 0 }, { "psSolid", 1 } }); },
        [](const LayoutValue& v) { v.ForEachMember([](const QString&, const LayoutValue& member) { ReadEveryWay(member); }); },
    };
    for (const auto& read : readers) {
        try {
            read(value);
        } catch (const ELayoutError& error) {
            ExpectOneLineNamingTheFile(error);
        }
    }
}

void ReadValues(const QByteArray& data)
{
    static THandlers owner;
    static const HandlerTable handlers = [] {
        HandlerTable table;
        table.Publish("FormCreate", &owner, &THandlers::Notify);
        table.Publish("Shape1MouseDown", &owner, &THandlers::MouseDown);
        return table;
    }();
    const QJsonObject stored = QJsonDocument::fromJson(data).object();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        ReadEveryWay(LayoutValue(it.value(), "fuzz.json", it.key(), handlers));
}

}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: destroyed among the exit handlers, after Qt's
    // own statics, it would crash.
    static TApplication* application = new TApplication((*argv)[0]);
    application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadValues(bytes);
    TFuzzForm form;
    try {
        form.Load(bytes);
    } catch (const ELayoutError& error) {
        ExpectOneLineNamingTheFile(error);
    }
    return 0;
}
