#include "core/format/diagram_writer.h"

#include "core/format/format_numbers.h"
#include "core/format/mdl_crypt.h"
#include "core/format/windows1252.h"
#include "core/model/gap_marks.h"

#include <cmath>
#include <cstdint>

namespace zkr {

namespace {

enum WriteProblem {
    TextWithSeparator = 101,
    CharacterOutsideCodePage = 102,
    RecordLineTooLong = 103,
    NodeCountOutOfRange = 104,
    SizeNotANumber = 105,
};

WriteOutcome failed(int number, std::string description)
{
    WriteOutcome outcome;
    outcome.failure = WriteFailure{number, std::move(description)};
    return outcome;
}

// Collects the record lines; the first refused text or line wins.
class LineWriter {
public:
    std::optional<WriteFailure> failure;
    std::string bytes;

    // A text field in file bytes, or "" after recording why it cannot be stored.
    std::string text(const std::string &utf8, const char *what)
    {
        auto bytes1252 = utf8ToWindows1252(utf8);
        if (!bytes1252) {
            fail(CharacterOutsideCodePage,
                 std::string("The ") + what + " \"" + utf8 +
                     "\" holds a character that diagram files cannot store.");
            return {};
        }
        if (bytes1252->find('|') != std::string::npos) {
            fail(TextWithSeparator, std::string("The ") + what + " \"" + utf8 +
                                        "\" holds \"|\", which diagram files cannot store.");
            return {};
        }
        return *bytes1252;
    }

    void line(const std::string &record)
    {
        if (failure)
            return;
        if (record.size() > static_cast<std::size_t>(kMaxRecordChars)) {
            // The encoder would cut the line and the file would not read back.
            fail(RecordLineTooLong, "A line of the diagram is longer than " +
                                        std::to_string(kMaxRecordChars) +
                                        " characters, which diagram files cannot store.");
            return;
        }
        bytes += mdlCrypt::octalEncode(record, kMaxRecordChars);
        bytes += "\r\n";
    }

private:
    void fail(int number, std::string description)
    {
        if (!failure)
            failure = WriteFailure{number, std::move(description)};
    }
};

const char *flag(bool on)
{
    return on ? "1" : "0";
}

std::string styleLine(LineWriter &out, const LabelStyle &style)
{
    const FontSpec &font = style.font;
    const int attributes = (font.bold ? 1 : 0) + (font.italic ? 2 : 0) +
                           (font.underline ? 4 : 0) + (font.strikethrough ? 8 : 0);
    return std::string(flag(style.hidden)) + "|" + out.text(font.face, "font name") + "|" +
           formatNumbers::formatFourDecimals(font.size) + "|" + std::to_string(attributes) + "|" +
           std::to_string(static_cast<std::int32_t>(style.colour)) + "|" + flag(style.bordered);
}

}  // namespace

WriteOutcome writeDiagram(const DiagramDocument &doc, const TwipsPerPixel &twipsPerPixel)
{
    if (doc.nodes.empty() || doc.nodeCount() > kMaxNodes)
        return failed(NodeCountOutOfRange, "A diagram file holds 1 to " +
                                               std::to_string(kMaxNodes) + " nodes, this diagram has " +
                                               std::to_string(doc.nodeCount()) + ".");
    const double widthPixels = doc.width / twipsPerPixel.x;
    const double heightPixels = doc.height / twipsPerPixel.y;
    if (!std::isfinite(widthPixels) || !std::isfinite(heightPixels) ||
        !std::isfinite(doc.captionStyle.font.size) || !std::isfinite(doc.probabilityStyle.font.size))
        return failed(SizeNotANumber, "The diagram's size or a font size is not a number.");

    LineWriter out;
    // Roughly 30 bytes per node line once encoded; saves reallocations on big documents.
    out.bytes.reserve(256 + doc.nodes.size() * 64);
    out.line(std::string(kFormatTag) + "|" + kProgramVersion + "|" + kProgramRevision);
    out.line(formatNumbers::formatSignificant15(widthPixels) + "|" +
             formatNumbers::formatSignificant15(heightPixels) + "|" + flag(doc.invertHorizontally));
    out.line(styleLine(out, doc.probabilityStyle));
    out.line(styleLine(out, doc.captionStyle));
    std::string record;
    for (const DiagramNode &node : doc.nodes) {
        record = std::to_string(node.parent);
        record += '|';
        record += out.text(node.caption, "caption");
        record += '|';
        record += out.text(node.value, "probability");
        record += '|';
        record += out.text(node.denominator, "denominator");
        record += '|';
        record += std::to_string(node.gaps & kAllGaps);  // "0" in a file without gaps
        record += '|';
        record += std::to_string(static_cast<std::int32_t>(node.kind));
        record += '|';
        record += flag(node.dummy);
        out.line(record);
        if (out.failure)
            break;
    }
    if (out.failure)
        return failed(out.failure->number, out.failure->description);
    WriteOutcome outcome;
    outcome.bytes = std::move(out.bytes);
    return outcome;
}

}  // namespace zkr
