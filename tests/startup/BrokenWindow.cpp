// SPDX-License-Identifier: MIT
// A program like the four, whose stored layout names a property its button lacks:
// the start-up must stop with one line naming the file and the place.
#include "common/Startup.h"
#include "ui/controls/Button.h"
#include "ui/controls/Form.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner)
        : TForm(owner)
    {
        FIELD(Button1);
        LoadLayout(":/broken/Form1.json");
    }

    TButton* Button1 {};
};

int main(int argc, char** argv)
{
    return RunProgram<TForm1>(argc, argv);
}
