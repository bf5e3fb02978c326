// SPDX-License-Identifier: MIT
#include "ui/core/OneLine.h"

// Escapes one character at a time and checks the limit after each, so an escape that crosses the
// limit is cut in its middle: with limit 3, "ab" and a line break give "ab\…".
QString OneLine(const QString& text, qsizetype limit)
{
    QString line;
    for (const QChar c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\t')
            line += "\\t";
        else if (c.category() == QChar::Other_Control)
            line += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            line += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            line += c;
        if (line.size() > limit)
            return line.left(limit) + "…";
    }
    return line;
}
