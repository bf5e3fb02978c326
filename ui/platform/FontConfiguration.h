// SPDX-License-Identifier: MIT
#pragma once

// Loads the system's font configuration (with the user's own files, which it includes)
// and makes it fontconfig's current one, before Qt starts fontconfig. Qt's start would
// load the same configuration and then parse every template in conf.avail as well, for
// descriptions nothing here reads: a seventh of a program's start. Where fontconfig's
// own start may do more than load the file (a configuration the user names in
// FONTCONFIG_FILE or FONTCONFIG_PATH, which it falls back from or adds its default cache
// folders to; its diagnostics for FC_DEBUG), nothing is loaded here and Qt's start loads
// it as always: the file is parsed once and what loading says is said once, by that start.
void LoadFontConfiguration();
