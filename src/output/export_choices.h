#pragma once

#include "core/render/sheet_version.h"
#include "core/writers/diagram_file_output.h"
#include "services/host_services.h"

#include <optional>

namespace zkr {

// What the Export command writes besides the format: the pictures' resolution (1x to 8x of the
// nominal size, as zkrtool render --scale), the crop to the drawing, and for TikZ the picture
// alone instead of a document, remembered in the settings from one export to the next; and the
// version of an exercise.
struct ExportChoices {
    int scale = 1;
    bool crop = false;
    bool tikzPictureOnly = false;
    // The version of the exercise drawn: File > Version keeps it, not these settings.
    SheetOptions sheet;

    bool operator==(const ExportChoices &) const = default;
};

constexpr int kMaxExportScale = 8;

// Pictures have a resolution; vector files keep their size.
bool hasResolution(DiagramFileFormat format);

// The dialog that asks for the choices of an export to a format, showing only those that
// apply to it; nullopt when the user cancels the export.
class ExportChoicesDialog {
public:
    virtual ~ExportChoicesDialog() = default;
    virtual std::optional<ExportChoices> askExportChoices(DiagramFileFormat format, const ExportChoices &current) = 0;
};

// The choices and the last format exported, as the settings hold them; stored values out of
// range fall back to the defaults (1x, no crop, a document; JPEG).
ExportChoices readExportChoices(SettingsStore &settings);
void writeExportChoices(SettingsStore &settings, const ExportChoices &choices);
DiagramFileFormat readLastExportFormat(SettingsStore &settings);
void writeLastExportFormat(SettingsStore &settings, DiagramFileFormat format);

}  // namespace zkr
