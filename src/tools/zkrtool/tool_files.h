#pragma once

#include "core/format/diagram_reader.h"
#include "core/model/document_writer.h"
#include "core/model/twips_per_pixel.h"
#include "subcommand.h"

#include <QGuiApplication>

#include <optional>
#include <string>

namespace zkr::zkrtool {

// The tool measures in pixels of a 96-dot-per-inch display.
inline constexpr TwipsPerPixel kToolTwipsPerPixel{15, 15};

// True when args has exactly count entries; otherwise prints the usage of command and false.
bool expectArgs(const Invocation &call, const char *command, std::size_t count);

// The document in path, read exactly as the program opens it, or nothing after printing the
// program's own problem text to stream.
std::optional<DiagramDocument> readForTool(const std::string &path, std::ostream &stream);

// Writes doc to path with the program's writer; false after printing why.
bool writeForTool(const std::string &path, const DiagramDocument &doc, std::ostream &err);

// Sets the diagram's size to the smallest that keeps every label free (up to 10000 x 10000
// pixels); false, with `error` set, when none does.
bool fitToLabels(DocumentWriter &writer, std::string &error);

// Text needs Qt's fonts, and they need a QGuiApplication: while this lives there is one, on the
// offscreen platform (no display wanted, nothing else loaded), unless one runs already.
class FontAccess {
public:
    FontAccess();

    // For a process that ends without tearing anything down (zkrtool's own): the application
    // made then stays to the end, sparing its tear-down and a second start.
    static void keepApplication();

private:
    std::optional<QGuiApplication> m_app;
};

}  // namespace zkr::zkrtool
