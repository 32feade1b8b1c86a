#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace zkr::zkrtool {

namespace {

bool namesACacheFolder(FcConfig *config)
{
    FcStrList *folders = FcConfigGetCacheDirs(config);
    if (!folders)
        return false;
    const bool any = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return any;
}

}  // namespace

bool loadFontConfiguration()
{
    if (std::getenv("FC_DEBUG"))
        return false;  // fontconfig reads it in its own start only
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    // The default configuration file, as fontconfig's start reads it (FONTCONFIG_FILE included).
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesACacheFolder(config) && FcConfigBuildFonts(config)
        && FcConfigSetCurrent(config)) {
        // Our reference stays: the configuration is the process's from now on, whether or not
        // this fontconfig counts the one that being current holds.
        return true;
    }
    FcConfigDestroy(config);
    return false;
}

}  // namespace zkr::zkrtool
