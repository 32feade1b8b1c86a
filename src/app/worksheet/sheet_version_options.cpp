/*
 * Keeps the chosen sheet version in the settings store and nowhere else: a menu command writes the
 * setting, then apply reads it back and passes it to the menu checks and the drawing. One table
 * ties each menu key to its stored word and its options, so reading, writing, checking and command
 * set-up all run over the same rows.
 */
#include "app/worksheet/sheet_version_options.h"

namespace zkr {

namespace {

struct VersionItem {
    const char *key;
    const char *setting;
    SheetVersion version;
    bool captions;
};

// The stored words are saved between runs; changing one makes a saved choice unrecognised. Both
// empty tree rows share a version and differ only in captions, so a row is identified by the two
// together.
constexpr VersionItem kItems[] = {
    {"mnuVersionKey", "key", SheetVersion::Key, false},
    {"mnuVersionWorksheet", "worksheet", SheetVersion::Worksheet, false},
    {"mnuVersionEmpty", "empty", SheetVersion::EmptyTree, false},
    {"mnuVersionEmptyCaptions", "empty-captions", SheetVersion::EmptyTree, true},
};

}  // namespace

SheetVersionOptions::SheetVersionOptions(SheetVersionServices services) : m_services(std::move(services)) {}

SheetOptions SheetVersionOptions::chosen()
{
    SheetOptions sheet;
    const std::string version = m_services.settings.readSetting(sheetsetting::version, "key");
    // A word that matches no row leaves the defaults of SheetOptions in place.
    for (const VersionItem &item : kItems)
        if (version == item.setting) {
            sheet.version = item.version;
            sheet.emptyTreeCaptions = item.captions;
        }
    if (m_services.settings.readSetting(sheetsetting::gapLines, "") == "1")
        sheet.gapStyle = GapStyle::DottedLine;
    return sheet;
}

void SheetVersionOptions::apply()
{
    const SheetOptions now = chosen();
    // Every row is set, on or off, which also clears the check of the previous choice.
    for (const VersionItem &item : kItems)
        m_services.menu.menubarItemStateSet(item.key, now.version == item.version &&
                                                          now.emptyTreeCaptions == item.captions);
    m_services.menu.menubarItemStateSet("mnuGapLines", now.gapStyle == GapStyle::DottedLine);
    if (m_services.show)
        m_services.show(now);
}

void SheetVersionOptions::choose(SheetVersion version, bool captions)
{
    // Captions count only for the empty tree: choose(Worksheet, true) still finds the "worksheet"
    // row, whose captions value is false.
    for (const VersionItem &item : kItems)
        if (item.version == version && item.captions == (captions && version == SheetVersion::EmptyTree))
            m_services.settings.writeSetting(sheetsetting::version, item.setting);
    apply();
}

void SheetVersionOptions::toggleGapLines()
{
    const bool lines = chosen().gapStyle == GapStyle::DottedLine;
    m_services.settings.writeSetting(sheetsetting::gapLines, lines ? "0" : "1");
    apply();
}

CommandMap SheetVersionOptions::commandHandlers()
{
    CommandMap commands;
    // The handlers hold a plain pointer to this object, which must outlive the map.
    for (const VersionItem &item : kItems)
        commands.emplace(item.key, [this, item] { choose(item.version, item.captions); });
    commands.emplace("mnuGapLines", [this] { toggleGapLines(); });
    return commands;
}

}  // namespace zkr
