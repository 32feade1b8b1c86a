#include "core/writers/diagram_file_output.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// The print view as a picture (PNG, BMP, JPEG) or a vector file (SVG, PDF), by the output's
// extension, at the document's nominal size on a 96-dot-per-inch display.
int runRender(const Invocation &call)
{
    if (!expectArgs(call, "render", 2))
        return ExitUsage;
    // The file first: a rejected one needs no fonts.
    const std::optional<DiagramDocument> doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;

    const FontAccess fonts;
    const std::string failure = writeDiagramFile(*doc, call.args[1], kToolTwipsPerPixel);
    if (!failure.empty()) {
        call.err << "zkrtool render: " << failure << '\n';
        return ExitFailed;
    }
    return ExitOk;
}

}  // namespace zkr::zkrtool
