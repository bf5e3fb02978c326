// SPDX-License-Identifier: MIT
// A window of many controls on the class library: its stored layout, written by
// bench_control_cost from the numbers of Grid.h, read from the file LAYOUT names.
#include "Grid.h"

#include "common/Startup.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Form.h"
#include "ui/controls/Label.h"
#include "ui/controls/Shape.h"

#include <vector>

namespace {

class TManyControls : public TForm {
public:
    explicit TManyControls(TComponent* owner)
        : TForm(owner)
    {
        const int count = grid::Count();
        boxes_.resize(count);
        buttons_.resize(count);
        labels_.resize(count);
        figures_.resize(count);
        for (int i = 0; i < count; ++i) {
            const QByteArray name = "Control" + QByteArray::number(i + 1);
            switch (grid::KindOf(i)) {
            case grid::Kind::CheckBox: Field(name.constData(), boxes_[i]); break;
            case grid::Kind::Button: Field(name.constData(), buttons_[i]); break;
            case grid::Kind::Label: Field(name.constData(), labels_[i]); break;
            case grid::Kind::Figure: Field(name.constData(), figures_[i]); break;
            }
        }
        LoadLayout(QString::fromLocal8Bit(qgetenv("LAYOUT")));
    }

private:
    std::vector<TCheckBox*> boxes_;
    std::vector<TButton*> buttons_;
    std::vector<TLabel*> labels_;
    std::vector<TShape*> figures_;
};

}

int main(int argc, char** argv)
{
    return RunProgram<TManyControls>(argc, argv);
}
