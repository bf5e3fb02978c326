// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether a Qt platform of this name ("wayland") is installed where Qt looks for its
// platforms, as the plugins' own descriptions name them; read without loading any.
bool PlatformInstalled(const QString& name);
