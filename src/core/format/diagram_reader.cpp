#include "core/format/diagram_reader.h"

#include "core/base/side_by_side.h"
#include "core/format/diagram_writer.h"
#include "core/format/format_numbers.h"
#include "core/format/mdl_crypt.h"
#include "core/format/windows1252.h"
#include "core/model/gap_marks.h"
#include "core/model/node_headroom.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

namespace {

using formatNumbers::leadingNumber;
using formatNumbers::roundToRange;

// Thrown inside the reader only; becomes ReadProblem::Invalid at its boundary.
struct InvalidFile {};

// Node lines worth a thread of their own.
constexpr std::size_t kLinesPerPart = 2048;

// The fields of line into `fields`, whose memory the reader reuses from line to line.
void splitFieldsInto(std::string_view line, std::vector<std::string_view> &fields)
{
    fields.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    splitFieldsInto(line, fields);
    return fields;
}

void decodeLineInto(std::string_view encoded, std::string &line)
{
    if (!mdlCrypt::octalDecodeInto(encoded, line))
        throw InvalidFile{};
}

std::string decodeLine(std::string_view encoded)
{
    std::string line;
    decodeLineInto(encoded, line);
    return line;
}

double number(std::string_view field)
{
    const auto value = leadingNumber(field);
    if (!value)
        throw InvalidFile{};
    return *value;
}

// Rounds to a whole number and treats one outside the given range as an invalid file, so the casts
// in the callers cannot lose digits.
std::int64_t rounded(std::string_view field, std::int64_t minimum, std::int64_t maximum)
{
    const auto value = roundToRange(number(field), minimum, maximum);
    if (!value)
        throw InvalidFile{};
    return *value;
}

std::int32_t rounded32(std::string_view field)
{
    return static_cast<std::int32_t>(rounded(field, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
}

// Field 5 of a node line holds the gap marks. Files from before them hold "0" there and
// readers that know no gaps skip it, so whatever else it holds reads as no gaps.
unsigned gapsOf(std::string_view field)
{
    const auto value = leadingNumber(field);
    if (!value || !(*value >= 0 && *value <= kAllGaps) || *value != static_cast<unsigned>(*value))
        return 0;
    return static_cast<unsigned>(*value);
}

void requireFields(const std::vector<std::string_view> &fields, std::size_t count)
{
    if (fields.size() < count)
        throw InvalidFile{};
}

// Fills a label style from five fields and an optional sixth. The line may be a temporary, because
// the font face is converted into its own string before returning.
void readStyle(std::string_view line, LabelStyle &style)
{
    const auto fields = splitFields(line);
    requireFields(fields, 5);
    style.hidden = number(fields[0]) == 1;
    style.font.face = windows1252ToUtf8(fields[1]);
    style.font.size = number(fields[2]);
    // The attributes are bit flags: 5 = 1 + 4 means bold and underlined, without italic or
    // strikethrough.
    const std::int32_t attributes = rounded32(fields[3]);
    style.font.bold = (attributes & 1) != 0;
    style.font.italic = (attributes & 2) != 0;
    style.font.underline = (attributes & 4) != 0;
    style.font.strikethrough = (attributes & 8) != 0;
    style.font.weight = style.font.bold ? 700 : 400;
    style.colour = static_cast<ColourRef>(rounded32(fields[4]));
    // Without a sixth field, the border setting that came with the caller's document stays.
    if (fields.size() == 6)
        style.bordered = number(fields[5]) != 0;
}

// Every parent inside 0..N and every chain of parents ending at the root.
bool parentsFormATree(const std::vector<DiagramNode> &nodes)
{
    // Nodes are numbered from 1 and 0 is the root, so a parent may equal n and node i sits at
    // nodes[i - 1].
    const std::size_t n = nodes.size();
    for (const DiagramNode &node : nodes) {
        if (node.parent < 0 || static_cast<std::size_t>(node.parent) > n)
            return false;
    }
    // 0 unvisited, 1 on the chain being walked, 2 known to reach the root.
    std::vector<unsigned char> state(n + 1, 0);
    state[0] = 2;
    std::vector<std::size_t> chain;
    for (std::size_t start = 1; start <= n; ++start) {
        std::size_t i = start;
        chain.clear();
        // Follows parents until a node seen before. For 1 -> 2 -> 1 the walk marks both and meets
        // 1 again in state 1, which is a cycle. Nodes proven good are marked 2 and not walked
        // again, so the work grows linearly with the node count.
        while (state[i] == 0) {
            state[i] = 1;
            chain.push_back(i);
            i = static_cast<std::size_t>(nodes[i - 1].parent);
        }
        if (state[i] == 1)
            return false;
        for (const std::size_t k : chain)
            state[k] = 2;
    }
    return true;
}

ReadOutcome readValidated(std::string_view bytes, DiagramDocument doc, const TwipsPerPixel &tpp)
{
    if (bytes.size() > kMaxFileBytes)
        throw InvalidFile{};

    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start != std::string_view::npos;) {
        const std::size_t end = bytes.find("\r\n", start);
        pieces.push_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : end + 2;
        // Stop early on a file with more lines than any document can have.
        if (pieces.size() > static_cast<std::size_t>(kMaxNodes) + 5)
            throw InvalidFile{};
    }

    const std::string headerLine = decodeLine(pieces[0]);
    const auto header = splitFields(headerLine);
    const std::string_view tag = header[0];
    ReadOutcome outcome;
    if (tag.substr(0, 15) != kFormatName) {
        outcome.problem = ReadProblem::NotCreatedByZkr;
        return outcome;
    }
    if (tag != kFormatTag) {
        outcome.problem = ReadProblem::OlderVersion;
        return outcome;
    }
    if (pieces.size() < 4)
        throw InvalidFile{};

    {
        const std::string line = decodeLine(pieces[1]);
        const auto fields = splitFields(line);
        requireFields(fields, 3);
        doc.width = number(fields[0]) * tpp.x;
        doc.height = number(fields[1]) * tpp.y;
        const std::optional<double> mirror = formatNumbers::numberValue(fields[2]);
        if (!mirror)
            throw InvalidFile{};
        doc.invertHorizontally = *mirror == 1;
    }
    readStyle(decodeLine(pieces[2]), doc.probabilityStyle);
    readStyle(decodeLine(pieces[3]), doc.captionStyle);

    // The table is sized from the number of pieces; a file that ends with CR LF has an empty
    // last piece, so this is exactly the number of node lines.
    if (pieces.size() < 6)
        throw InvalidFile{};
    // A line the file leaves empty is a node of kind 0.
    doc.nodes.clear();
    reserveNodes(doc.nodes, pieces.size() - 5);
    doc.nodes.assign(pieces.size() - 5, DiagramNode{.kind = static_cast<ProbabilityKind>(0)});

    // Each line fills its own node, so the lines are read in parts side by side.
    const std::size_t lines = pieces.size() - 4;
    const std::size_t parts = partsFor(lines, kLinesPerPart);
    runSideBySide(parts, [&](std::size_t part) {
        const PartRange range = partRange(lines, parts, part);
        std::string line;
        std::vector<std::string_view> fields;
        for (std::size_t p = 4 + range.first; p < 4 + range.end; ++p) {
            decodeLineInto(pieces[p], line);
            if (line.empty())
                continue;
            const std::size_t index = p - 3;  // the fifth line fills node 1
            if (index > doc.nodes.size())
                throw InvalidFile{};
            splitFieldsInto(line, fields);
            requireFields(fields, 7);
            // A new document is built here, never one the user sees: the writer changes those.
            doc.nodes[index - 1] = DiagramNode{
                .parent = static_cast<int>(rounded(fields[0], std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max())),
                .value = windows1252ToUtf8(fields[2]),
                .denominator = windows1252ToUtf8(fields[3]),
                .kind = static_cast<ProbabilityKind>(rounded32(fields[5])),
                .caption = windows1252ToUtf8(fields[1]),
                .dummy = number(fields[6]) == 1,
                .gaps = gapsOf(fields[4])};
        }
    });
    if (!parentsFormATree(doc.nodes))
        throw InvalidFile{};

    outcome.document = std::move(doc);
    return outcome;
}

}  // namespace

// Gives the number and texts for a problem. Invalid and Unreadable leave the switch and share the
// general answer at the end.
ReadProblemReport readProblemReport(ReadProblem problem)
{
    switch (problem) {
    case ReadProblem::None:
        return {0, "", ""};
    case ReadProblem::NotCreatedByZkr:
        return {1, "Selected file was not created by the ZKR.",
                "Selected file was not created by the ZKR"};
    case ReadProblem::OlderVersion:
        return {1, "Selected file is from an older version of ZKR.",
                "Selected file is from an older version of ZKR"};
    case ReadProblem::Invalid:
    case ReadProblem::Unreadable:  // its texts come with the outcome's failure
        break;
    }
    return {2, "File format invalid.", "File format invalid"};
}

// The boundary for InvalidFile. The document was moved into the parser, so after a failure its
// half-filled state is dropped and the outcome carries only the problem. Other exceptions, such as
// a failed allocation, pass through.
ReadOutcome readDiagram(std::string_view bytes, DiagramDocument fresh,
                        const TwipsPerPixel &twipsPerPixel)
{
    try {
        return readValidated(bytes, std::move(fresh), twipsPerPixel);
    } catch (const InvalidFile &) {
        ReadOutcome outcome;
        outcome.problem = ReadProblem::Invalid;
        return outcome;
    }
}

}  // namespace zkr
