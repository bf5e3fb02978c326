// SPDX-License-Identifier: MIT
#pragma once

// Loads the system's font configuration (with the user's own files, which it includes)
// and makes it fontconfig's current one, before Qt starts fontconfig. Qt's start would
// load the same configuration and then parse every template in conf.avail as well, for
// descriptions nothing here reads: a seventh of a program's start. Where fontconfig's
// own start would do more than load the file (fall back from a file that fails to
// load, add its default cache folders, print its diagnostics for FC_DEBUG), fontconfig
// is left alone, and Qt's start loads it as always; what loading said is then said once,
// by that start.
void LoadFontConfiguration();
