// SPDX-License-Identifier: MIT
#include "ui/platform/FontConfiguration.h"

#include "ui/core/LoadedSymbol.h"

#include "ui/platform/ErrorCapture.h"
#include "ui/platform/ProgramEnd.h"

#include <fontconfig/fontconfig.h>

#include <QtGlobal>

namespace {

// Whether fontconfig's own start may do more than load the configuration: it reads
// FC_DEBUG only on its own way in; and a configuration the user names in FONTCONFIG_FILE
// or FONTCONFIG_PATH is what it falls back from when the file is missing, empty or
// malformed, and completes with its default cache folders where it names none. Asked
// before anything is parsed, so that such a file is parsed once, by that start.
bool FontconfigsOwnStartNeeded()
{
    return qEnvironmentVariableIsSet("FC_DEBUG") || qEnvironmentVariableIsSet("FONTCONFIG_FILE")
        || qEnvironmentVariableIsSet("FONTCONFIG_PATH");
}

bool NamesACacheFolder(FcConfig* config)
{
    FcStrList* folders = LOADED_SYMBOL(FcConfigGetCacheDirs)(config);
    const bool any = folders && LOADED_SYMBOL(FcStrListNext)(folders);
    if (folders)
        LOADED_SYMBOL(FcStrListDone)(folders);
    return any;
}

}

void LoadFontConfiguration()
{
    if (FontconfigsOwnStartNeeded() || !LOADED_SYMBOL(FcConfigCreate))
        return;
    FcConfig* config = LOADED_SYMBOL(FcConfigCreate)();
    if (!config)
        return;
    // What fontconfig says while loading is held until it is clear that this load is the
    // one that counts: where it is not, fontconfig's own start says it once.
    ErrorCapture capture;
    // Passing no file name reads the system's fonts.conf. Should even that fail to load
    // or name no cache folder (a broken installation), fontconfig's own start falls back
    // or completes it, reading it a second time.
    const bool loaded = LOADED_SYMBOL(FcConfigParseAndLoad)(config, nullptr, FcTrue) && NamesACacheFolder(config);
    const QByteArray said = capture.End();
    if (!loaded) {
        LOADED_SYMBOL(FcConfigDestroy)(config);
        return;
    }
    PassOn(said);
    // The fonts come from the caches the configuration names. Making it current takes a
    // reference of its own.
    if (LOADED_SYMBOL(FcConfigBuildFonts)(config))
        LOADED_SYMBOL(FcConfigSetCurrent)(config);
    LOADED_SYMBOL(FcConfigDestroy)(config);
}
