// SPDX-License-Identifier: MIT
#pragma once

// Loads the system's font configuration (with the user's own files, which it includes)
// and makes it fontconfig's current one, before Qt starts fontconfig. Qt's start would
// load the same configuration and then parse every template in conf.avail as well, for
// descriptions nothing here reads: a seventh of a program's start. Where loading fails,
// fontconfig is left alone, and Qt's start loads it as always.
void LoadFontConfiguration();
