// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

// The accelerator letter a button's caption marks with "&", in upper case, or a null
// QChar where it marks none.
QChar AcceleratorOf(const QString& caption);
