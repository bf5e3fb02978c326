// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

class TForm;

// The handlers a layout names, for a window built from it: one line each, its
// declaration as a window class would write it and the events that name it
// ("void Button1Click(TObject* Sender): Button1.OnClick, Button2.OnClick"), in the
// order of their names. A name two kinds of event give stands on two lines.
QStringList NamedHandlers(const TForm& window, const QByteArray& layout);
