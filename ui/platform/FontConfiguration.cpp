// SPDX-License-Identifier: MIT
#include "FontConfiguration.h"

#include "ErrorCapture.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool NamesACacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool any = folders && FcStrListNext(folders);
    if (folders)
        FcStrListDone(folders);
    return any;
}

}

void LoadFontConfiguration()
{
    // fontconfig reads FC_DEBUG only on its own way in; whoever asks for its diagnostics
    // gets that way.
    if (std::getenv("FC_DEBUG"))
        return;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // What fontconfig says while loading is held until it is clear that this load is the
    // one that counts: where it is not, fontconfig's own start says it once.
    ErrorCapture capture;
    // Passing no file name reads the standard fonts.conf (or FONTCONFIG_FILE). A file
    // that fails to load leaves fontconfig's own start to fall back to its built-in one;
    // a configuration that names no cache folder, to add its default ones. Either way
    // it is fontconfig's start that decides.
    const bool loaded = FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesACacheFolder(config);
    const QByteArray said = capture.End();
    if (!loaded) {
        FcConfigDestroy(config);
        return;
    }
    std::fwrite(said.constData(), 1, size_t(said.size()), stderr);
    // The fonts come from the caches the configuration names. Making it current takes a
    // reference of its own.
    if (FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}
