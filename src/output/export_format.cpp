/*
 * Maps between export formats, file endings and the save dialog's filter numbers through one
 * table. The table's order is the numbering, so it must match the order of the dialog's filter
 * string.
 */
#include "output/export_format.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace zkr {


namespace {

struct Ending {
    const char *suffix;
    DiagramFileFormat format;
};

// In the order of the filters.
constexpr Ending kEndings[] = {
    {".jpg", DiagramFileFormat::Jpeg}, {".bmp", DiagramFileFormat::Bmp}, {".png", DiagramFileFormat::Png},
    {".svg", DiagramFileFormat::Svg},  {".pdf", DiagramFileFormat::Pdf}, {".tex", DiagramFileFormat::Tex},
};

bool endsWithNoCase(const std::string &text, const std::string &suffix)
{
    // A text shorter than the suffix has to stop here, or the iterator below would start before
    // the text begins.
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}
}  // namespace

DiagramFileFormat exportFormatFor(const std::string &path, int filterIndex)
{
    for (const Ending &ending : kEndings)
        if (endsWithNoCase(path, ending.suffix))
            return ending.format;
    // Filter numbers start at 1 and the table at 0: a path without a known ending and filter 3
    // gives entry 2, PNG.
    if (filterIndex >= 1 && filterIndex <= int(std::size(kEndings)))
        return kEndings[filterIndex - 1].format;
    return DiagramFileFormat::Jpeg;
}

int exportFilterIndexOf(DiagramFileFormat format)
{
    for (std::size_t i = 0; i < std::size(kEndings); ++i)
        if (kEndings[i].format == format)
            return int(i) + 1;
    return 1;
}

std::string exportExtensionOf(DiagramFileFormat format)
{
    // Adding 1 to the pointer skips the dot, so ".svg" is returned as "svg".
    return kEndings[exportFilterIndexOf(format) - 1].suffix + 1;
}

}  // namespace zkr
