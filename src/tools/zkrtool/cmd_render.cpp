#include "core/writers/diagram_file_output.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// The print view as a picture (PNG, BMP, JPEG) or a vector file (SVG, PDF), by the output's
// extension, at the document's nominal size on a 96-dot-per-inch display. --products adds each
// outcome's path probability after its leaf as a fraction, --products=decimal as a decimal.
int runRender(const Invocation &call)
{
    PathEnds ends = PathEnds::Off;
    std::vector<std::string> files;
    for (const std::string &arg : call.args) {
        if (arg == "--products")
            ends = PathEnds::Fractions;
        else if (arg == "--products=decimal")
            ends = PathEnds::Decimals;
        else
            files.push_back(arg);
    }
    if (!expectArgs(Invocation{files, call.out, call.err}, "render", 2))
        return ExitUsage;
    // The file first: a rejected one needs no fonts.
    const std::optional<DiagramDocument> doc = readForTool(files[0], call.err);
    if (!doc)
        return ExitFailed;

    const FontAccess fonts;
    const std::string &out = files[1];
    DiagramFileRequest request;
    request.document = &*doc;
    request.tpp = kToolTwipsPerPixel;
    request.options.pathEnds = ends;
    const std::optional<DiagramFileFailure> failure = writeDiagramFile(out, request, "zkrtool");
    if (!failure)
        return ExitOk;
    call.err << "zkrtool render: ";
    const DiagramFileFormat format = diagramFileFormatFor(out).value_or(DiagramFileFormat::Png);
    if (failure->stage == DiagramFileStage::Writing
        && (format == DiagramFileFormat::Png || format == DiagramFileFormat::Bmp))
        call.err << "Cannot write " << out << ": ";
    call.err << failure->failure.description << '\n';
    return ExitFailed;
}

}  // namespace zkr::zkrtool
