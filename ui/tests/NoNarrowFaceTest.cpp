// SPDX-License-Identifier: MIT
#include "ui/core/WidgetOf.h"

#include "EveryKindWindow.h"
#include "GuiTest.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

// Run where fontconfig hides every narrow face: a text too wide for its window in the
// regular face is drawn in that face condensed, no more than it must be, and fits.
TEST(Label, WithoutANarrowFaceATooWideTextIsCondensedToFit)
{
    ASSERT_FALSE(QFontDatabase::hasFamily("Liberation Sans Narrow")) << "the narrow face is still installed";
    TEveryKindWindow form(nullptr);
    gui::Show(form);
    TLabel* label = form.Label1;
    const int room = TEveryKindWindow::kLabelRoom;

    label->SetCaption("Sie haben gewonnen !");
    const QFont condensed = WidgetOf(*label)->font();
    EXPECT_EQ(QFontInfo(condensed).family(), "Liberation Sans");
    EXPECT_LT(condensed.stretch(), 100);
    EXPECT_LE(label->Width(), room);
    QFont wider = condensed;
    wider.setStretch(condensed.stretch() + 1);
    EXPECT_GT(QFontMetrics(wider).horizontalAdvance(label->Caption()), room) << "condensed more than it must be";

    label->SetCaption("Sie ziehen");
    EXPECT_EQ(WidgetOf(*label)->font().stretch(), QFont::AnyStretch);
}

}
