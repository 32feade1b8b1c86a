#include "core/analysis/natural_frequencies.h"
#include "core/writers/diagram_file_output.h"
#include "label_font_default.h"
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

// The version named after --version: key, worksheet, empty or empty-captions.
std::optional<SheetOptions> versionFrom(const std::string &text, SheetOptions sheet)
{
    if (text == "key")
        sheet.version = SheetVersion::Key;
    else if (text == "worksheet")
        sheet.version = SheetVersion::Worksheet;
    else if (text == "empty" || text == "empty-captions")
        sheet.version = SheetVersion::EmptyTree;
    else
        return std::nullopt;
    sheet.emptyTreeCaptions = text == "empty-captions";
    return sheet;
}

bool isVector(const std::string &path)
{
    const std::optional<DiagramFileFormat> format = diagramFileFormatFor(path);
    return format == DiagramFileFormat::Svg || format == DiagramFileFormat::Pdf || format == DiagramFileFormat::Tex;
}

}  // namespace

// The print view as a picture (PNG, BMP, JPEG) or a vector file (SVG, PDF, LaTeX TikZ), by the
// output's extension, at the document's nominal size on a 96-dot-per-inch display; --scale N
// draws pictures N times as large for slides and projectors. --products adds each outcome's
// path probability after its leaf as a fraction, --products=decimal as a decimal. --crop keeps
// the drawing's bounds and a small margin; --tikz-picture-only writes a .tex for \\input.
// --counts N the expected number of cases out of N below every node. --version worksheet leaves
// the marked gaps blank (as boxes, or dotted lines with --gap-lines), empty draws the lines only
// and empty-captions the lines and captions; key (the default) draws all.
int runRender(const Invocation &call)
{
    PathEnds ends = PathEnds::Off;
    long long counts = 0;
    int scale = 1;
    SheetOptions sheet;
    bool crop = false;
    bool pictureOnly = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const std::string &arg = call.args[i];
        if (arg == "--products") {
            ends = PathEnds::Fractions;
        } else if (arg == "--products=decimal") {
            ends = PathEnds::Decimals;
        } else if (arg == "--gap-lines") {
            sheet.gapStyle = GapStyle::DottedLine;
        } else if (arg == "--version" && i + 1 < call.args.size()) {
            const std::optional<SheetOptions> version = versionFrom(call.args[++i], sheet);
            if (!version) {
                call.err << "zkrtool render: the version is key, worksheet, empty or empty-captions: " << call.args[i]
                         << '\n';
                return ExitUsage;
            }
            sheet = *version;
        } else if (arg == "--crop") {
            crop = true;
        } else if (arg == "--tikz-picture-only") {
            pictureOnly = true;
        } else if (arg == "--counts" && i + 1 < call.args.size()) {
            const std::optional<long long> n = readCasesN(call.args[++i]);
            if (!n) {
                call.err << "zkrtool render: N must be a whole number from 1 to " << kMostCasesN << ": "
                         << call.args[i] << '\n';
                return ExitUsage;
            }
            counts = *n;
        } else if (arg == "--scale" && i + 1 < call.args.size()) {
            scale = scaleFrom(call.args[++i]);
            if (scale == 0) {
                call.err << "zkrtool render: the scale must be a whole number from 1 to " << kMaxScale << ": "
                         << call.args[i] << '\n';
                return ExitUsage;
            }
        } else {
            files.push_back(arg);
        }
    }
    if (!expectArgs(Invocation{files, call.out, call.err}, "render", 2))
        return ExitUsage;
    const std::string &out = files[1];
    if (scale != 1 && isVector(out)) {
        call.err << "zkrtool render: vector files keep their size; --scale is for .png, .bmp and .jpg\n";
        return ExitUsage;
    }
    if (pictureOnly && diagramFileFormatFor(out) != DiagramFileFormat::Tex) {
        call.err << "zkrtool render: --tikz-picture-only is for .tex files\n";
        return ExitUsage;
    }
    // The file first: a rejected one needs no fonts.
    const std::optional<DiagramDocument> doc = readForTool(files[0], call.err);
    if (!doc)
        return ExitFailed;

    const FontAccess fonts;
    const LabelFontDefault labelFont(*doc);
    DiagramFileRequest request;
    request.document = &*doc;
    request.tpp = kToolTwipsPerPixel;
    request.scale = scale;
    request.options.pathEnds = ends;
    request.options.sheet = sheet;
    request.crop = crop;
    request.tikzPictureOnly = pictureOnly;
    request.options.countsOutOf = counts;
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
