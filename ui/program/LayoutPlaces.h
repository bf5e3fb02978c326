// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// Where each place the layout reader names stands in the layout's text, as a byte
// offset: "top level", "Form1.Caption", "controls[2]", "Button1", "Button1.Font.Name".
// The data is JSON the reader has parsed; of other data the places are only guesses,
// but the scan ends.
std::map<QString, qsizetype> LayoutPlaces(const QByteArray& data);

// "line:column" of a byte offset, both counted from 1 and the column in bytes, as the
// reader counts them in its syntax errors.
QString LineColumn(const QByteArray& data, qsizetype offset);
