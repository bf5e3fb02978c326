// SPDX-License-Identifier: MIT
#include "LayoutError.h"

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
    // The limit counts the escaped text, so a cut can fall inside an escape; the ellipsis comes on
    // top of it.
    return line.size() > kLongest ? line.left(kLongest) + "…" : line;
}

}

ELayoutError::ELayoutError(const QString& message)
    : std::runtime_error(OneLine(message).toStdString())
{
}
