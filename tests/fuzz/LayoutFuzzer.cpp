// libFuzzer target for the stored-layout reader: whatever the bytes, the reader
// builds the window or rejects the layout with one line naming the file; it never
// crashes, hangs or leaks.
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/Shape.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    void Load(const QByteArray& data) { ReadLayout(data, "fuzz.json"); }

    TButton* Button1 {};
    TCheckBox* CheckBox1 {};
    TLabel* Label1 {};
    TMemo* Memo1 {};
    TShape* Shape1 {};

    void Notify(TObject*) { }
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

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
    TFuzzForm form;
    try {
        form.Load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const ELayoutError& error) {
        const char* message = error.what();
        if (std::strncmp(message, "fuzz.json: ", 11) != 0 || std::strchr(message, '\n')) {
            std::fprintf(stderr, "not one line naming the file: %s\n", message);
            std::abort();
        }
    }
    return 0;
}
