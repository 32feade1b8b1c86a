#include "output/export_format.h"

#include <algorithm>
#include <cctype>

namespace zkr {

namespace {
bool endsWithNoCase(const std::string &text, const std::string &suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}
}  // namespace

ExportFormat exportFormatFor(const std::string &path, int filterIndex)
{
    if (endsWithNoCase(path, ".bmp"))
        return ExportFormat::Bmp;
    if (endsWithNoCase(path, ".jpg"))
        return ExportFormat::Jpeg;
    return filterIndex == 2 ? ExportFormat::Bmp : ExportFormat::Jpeg;
}

}  // namespace zkr
