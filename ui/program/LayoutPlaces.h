// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// Where each place the layout reader names stands in the layout's text, as a character
// offset: "top level", "Form1.Caption", "controls[2]", "Button1", "Button1.Font.Name".
// The data is JSON the reader has parsed.
std::map<QString, qsizetype> LayoutPlaces(const QByteArray& data);

// "line:column" of a character offset, both counted from 1.
QString LineColumn(const QByteArray& data, qsizetype offset);
