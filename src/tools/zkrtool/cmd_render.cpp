#include "core/writers/diagram_file_output.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

namespace {

constexpr int kMaxScale = 8;

// The N of "--scale N": a whole number from 1 to 8, else 0.
int scaleFrom(const std::string &text)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kMaxScale)
        return 0;
    return text[0] - '0';
}

}  // namespace

// The print view as a picture (PNG, BMP, JPEG) or a vector file (SVG, PDF, LaTeX TikZ), by the
// output's extension, at the document's nominal size on a 96-dot-per-inch display; pictures
// also at 2 to 8 times that size for slides and projectors.
int runRender(const Invocation &call)
{
    int scale = 1;
    Invocation files{call.args, call.out, call.err};
    if (files.args.size() == 4 && files.args[0] == "--scale") {
        scale = scaleFrom(files.args[1]);
        if (scale == 0) {
            call.err << "zkrtool render: the scale must be a whole number from 1 to " << kMaxScale << ": "
                     << files.args[1] << '\n';
            return ExitUsage;
        }
        files.args.erase(files.args.begin(), files.args.begin() + 2);
    }
    if (!expectArgs(files, "render", 2))
        return ExitUsage;
    const std::string &out = files.args[1];
    const std::optional<DiagramFileFormat> named = diagramFileFormatFor(out);
    if (scale != 1 && named &&
        (*named == DiagramFileFormat::Svg || *named == DiagramFileFormat::Pdf || *named == DiagramFileFormat::Tex)) {
        call.err << "zkrtool render: vector files keep their size; --scale is for .png, .bmp and .jpg\n";
        return ExitUsage;
    }
    // The file first: a rejected one needs no fonts.
    const std::optional<DiagramDocument> doc = readForTool(files.args[0], call.err);
    if (!doc)
        return ExitFailed;

    const FontAccess fonts;
    DiagramFileRequest request;
    request.document = &*doc;
    request.tpp = kToolTwipsPerPixel;
    request.scale = scale;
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
