#include "Component.h"

#include "LayoutValue.h"

#include <algorithm>

namespace {

QString OneLine(const QString& message)
{
    constexpr qsizetype kLongest = 300;
    QString line;
    for (QChar c : message) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            line += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            line += c;
    }
    return line.size() > kLongest ? line.left(kLongest) + "…" : line;
}

}

ELayoutError::ELayoutError(const QString& message)
    : std::runtime_error(OneLine(message).toStdString())
{
}

TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_)
        std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
    // Newest first; each destructor removes itself from the list.
    while (!components_.empty())
        delete components_.back();
}

void TComponent::SetName(const QString& name)
{
    name_ = name;
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    auto it = std::find_if(components_.begin(), components_.end(), [&](TComponent* c) {
        return c->name_.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == components_.end() ? nullptr : *it;
}

void TComponent::ReadProperty(const QString& key, const LayoutValue& value)
{
    value.Fail(ClassName() + " has no property '" + key + "'");
}
