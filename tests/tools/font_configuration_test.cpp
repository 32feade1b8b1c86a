// zkrtool loads fontconfig's configuration itself: the fonts it lists and the faces and settings
// it matches must be those of fontconfig's own start, or pictures would change.
#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zkr {
namespace {

std::string unparsed(FcPattern *pattern)
{
    // The string belongs to the caller, so it is copied before it is freed; a null result gives
    // empty text.
    FcChar8 *text = FcNameUnparse(pattern);
    std::string result = text ? reinterpret_cast<const char *>(text) : "";
    FcStrFree(text);
    return result;
}

std::vector<std::string> fontsOf(FcConfig *config)
{
    // An empty pattern matches every font, so the list is limited only by what config holds.
    FcPattern *all = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr);
    FcFontSet *fonts = FcFontList(config, all, objects);
    std::vector<std::string> names;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        names.push_back(unparsed(fonts->fonts[i]));
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    // Sorted so that two configurations compare equal whatever order they list their fonts in;
    // duplicates still count.
    std::sort(names.begin(), names.end());
    return names;
}

// The face and every setting (hinting, smoothing, size) fontconfig gives a request.
std::string matchOf(FcConfig *config, const char *request)
{
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(request));
    // FcFontMatch expects both substitutions to have been made: first the configuration's rules,
    // then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    std::string text = match ? unparsed(match) : "no match";
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return text;
}

TEST(FontConfiguration, ListsAndMatchesAsFontconfigsOwnStart)
{
    ASSERT_TRUE(zkrtool::loadFontConfiguration()) << "the system's configuration names a cache folder";
    FcConfig *loaded = FcConfigGetCurrent();
    // Builds a second configuration without making it the current one, so both exist side by side.
    FcConfig *own = FcInitLoadConfigAndFonts();
    ASSERT_NE(own, nullptr);
    // Were they the same object, the comparisons below would hold without proving anything.
    ASSERT_NE(own, loaded);
    const std::vector<std::string> fonts = fontsOf(loaded);
    // Two empty lists would also be equal.
    EXPECT_FALSE(fonts.empty());
    EXPECT_EQ(fonts, fontsOf(own));
    for (const char *request : {"Verdana-8", "DejaVu Sans:bold", "MS Sans Serif-10:italic", "sans-serif", "serif",
                                "Tahoma:pixelsize=11"})
        EXPECT_EQ(matchOf(loaded, request), matchOf(own, request)) << request;
    // Only this one is ours to destroy; the current configuration stays with fontconfig.
    FcConfigDestroy(own);
}

}  // namespace
}  // namespace zkr
