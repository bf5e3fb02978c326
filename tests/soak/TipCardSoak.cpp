// SPDX-License-Identifier: MIT
#include "SoakDriver.h"

#include "tipcard/Form1.h"
#include "ui/Application.h"
#include "ui/SysUtils.h"

// Ticks boxes at random and checks after each action that no more than six of the 49 are ticked
// and that the label agrees with a count taken from the boxes themselves.
int main(int argc, char** argv)
{
    return SoakMain(argc, argv, [&](long actions, unsigned seed) {
        TApplication application(argv[0]);
        application.Initialize();
        auto* form = application.CreateForm<TForm1>();
        std::vector<TCheckBox*> boxes;
        for (int n = 1; n <= 49; ++n)
            boxes.push_back(form->FindComponentOf<TCheckBox>("CheckBox" + IntToStr(n)));

        return RunSoak("tipcard", *form, actions, seed, [&](const SoakDriver&, const QString&) -> QString {
            const auto ticks = std::count_if(boxes.begin(), boxes.end(), [](TCheckBox* box) { return box->Checked(); });
            if (ticks > 6)
                return QString("%1 boxes ticked").arg(ticks);
            const QString count = form->Label1->Caption();
            // The label may still show its own name as its caption; any other text must be the
            // exact number of ticks.
            if (count != "Label1" && count != IntToStr(int(ticks)))
                return "count text " + count + " for " + IntToStr(int(ticks)) + " ticks";
            return {};
        });
    });
}
