/*
 * Keeps the export choices and the last format as short strings in the settings store, and turns
 * them back into values that are in range. The exercise version is neither read nor written here,
 * so the caller has to fill it in after reading.
 */
#include "output/export_choices.h"

#include "output/export_format.h"

#include <string>

namespace zkr {

namespace {
const char *const kScaleSetting = "exportScale";
const char *const kCropSetting = "exportCrop";
const char *const kPictureOnlySetting = "exportTikzPictureOnly";
const char *const kFormatSetting = "exportFormat";

bool flag(SettingsStore &settings, const char *name)
{
    return settings.readSetting(name, "0") == "1";
}
}  // namespace

bool hasResolution(DiagramFileFormat format)
{
    return format == DiagramFileFormat::Jpeg || format == DiagramFileFormat::Bmp || format == DiagramFileFormat::Png;
}

ExportChoices readExportChoices(SettingsStore &settings)
{
    ExportChoices choices;
    const std::string scale = settings.readSetting(kScaleSetting, "1");
    // One digit from 1 to 8 is accepted, so "4" gives 4, while "0", "9", "12" or an empty string
    // leave the default of 1.
    if (scale.size() == 1 && scale[0] >= '1' && scale[0] <= '0' + kMaxExportScale)
        choices.scale = scale[0] - '0';
    choices.crop = flag(settings, kCropSetting);
    choices.tikzPictureOnly = flag(settings, kPictureOnlySetting);
    return choices;
}

void writeExportChoices(SettingsStore &settings, const ExportChoices &choices)
{
    settings.writeSetting(kScaleSetting, std::to_string(choices.scale));
    settings.writeSetting(kCropSetting, choices.crop ? "1" : "0");
    settings.writeSetting(kPictureOnlySetting, choices.tikzPictureOnly ? "1" : "0");
}

// A stored "png" becomes ".png" and is matched as a path ending; filter index 0 is out of range,
// so unknown text ends as JPEG.
DiagramFileFormat readLastExportFormat(SettingsStore &settings)
{
    // Stored as the format's ending, which stays the same when the filters are reordered.
    return exportFormatFor("." + settings.readSetting(kFormatSetting, "jpg"), 0);
}

void writeLastExportFormat(SettingsStore &settings, DiagramFileFormat format)
{
    settings.writeSetting(kFormatSetting, exportExtensionOf(format));
}

}  // namespace zkr
