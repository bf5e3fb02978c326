// SPDX-License-Identifier: MIT
#include "ui/controls/Label.h"

#include "ui/core/FontOnScreen.h"
#include "ui/core/Control_p.h"
#include "ui/core/LayoutValue.h"
#include "ui/core/StoredProperties.h"
#include "ui/core/WidgetOf.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <limits>

namespace {

// The widget a label stands on. It draws its caption as Qt's label draws a plain text,
// but unclipped: the label is as high as its font's text, and Qt lays a line out a
// pixel higher than that, so it would clip each caption to the label, which costs it
// a table of scan lines the height of the window for every label drawn. Nothing is
// drawn outside a widget anyway.
class LabelWidget : public ControlWidget<QLabel> {
public:
    using ControlWidget::ControlWidget;

protected:
    // A label has no frame, no margin, no indent, no buddy and no rich text.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        const bool rightToLeft = text().isRightToLeft();
        // Qt's label also expands tabs.
        const int flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())
            | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) | Qt::TextExpandTabs
            | Qt::TextDontClip;
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
    }
};

QLabel& LabelOf(const TLabel& label)
{
    return *static_cast<QLabel*>(WidgetOf(label));
}

TAlignment AlignmentOf(const LayoutValue& value)
{
    return value.Enum<TAlignment>(
        { { "taLeftJustify", taLeftJustify }, { "taRightJustify", taRightJustify }, { "taCenter", taCenter } });
}

}

TLabel::TLabel(TComponent* owner)
    : TControl(owner, new LabelWidget(Private::Home(owner)))
{
    // A caption is shown as it is, never read as markup.
    LabelOf(*this).setTextFormat(Qt::PlainText);
    LabelOf(*this).setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 65, 17);
}

QString TLabel::Caption() const
{
    return LabelOf(*this).text();
}

void TLabel::SetCaption(const QString& caption)
{
    if (LabelOf(*this).text() == caption)
        return;
    LabelOf(*this).setText(caption);
    if (!Loading())
        AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taCenter ? Qt::AlignHCenter
        : alignment == taRightJustify                      ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    LabelOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

int TLabel::TextRoom() const
{
    constexpr int kMargin = 4;
    // On a form 320 wide ContentWidth is 312, so a label at Left 20 may take 312 - 4 - 20 = 288
    // pixels. Without a parent there is no limit.
    return Parent() ? Parent()->ContentWidth() - kMargin - Left() : std::numeric_limits<int>::max();
}

void TLabel::AdjustBounds()
{
    int width = 0;
    const QFont font = ToQFontWithin(Font(), Caption(), TextRoom(), &width);
    LabelOf(*this).setFont(font);
    SetBounds(Left(), Top(), width, QFontMetrics(font).height());
}

void TLabel::Loaded()
{
    // The widget takes its place with the size of its caption, not the stored size first.
    AdjustBounds();
    TControl::Loaded();
}

const PropertyTable& TLabel::StoredProperties() const
{
    static const PropertyTable table("TLabel", &TControl::StoredProperties(),
        {
            Stored<TLabel, &LayoutValue::String, &TLabel::SetCaption>("Caption",
                { "text", R"("")",
                    "The text shown, as it stands (no markup); once the layout is read the label takes "
                    "the size of its caption." }),
            Stored<TLabel, AlignmentOf, &TLabel::SetAlignment>("Alignment",
                { R"(one of "taLeftJustify", "taRightJustify", "taCenter")", R"("taLeftJustify")",
                    "Where the caption stands within the label." }),
        });
    return table;
}
