// SPDX-License-Identifier: MIT
#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

void LoadFontConfiguration()
{
    // fontconfig reads FC_DEBUG only on its own way in; whoever asks for its diagnostics
    // gets that way.
    if (std::getenv("FC_DEBUG"))
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // Passing no file name reads the standard fonts.conf (or FONTCONFIG_FILE); the fonts
    // come from the caches it names. Making it current takes a reference of its own.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}
