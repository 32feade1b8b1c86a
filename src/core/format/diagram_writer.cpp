#include "core/format/diagram_writer.h"

#include "core/base/side_by_side.h"
#include "core/format/format_numbers.h"
#include "core/format/mdl_crypt.h"
#include "core/format/windows1252.h"
#include "core/model/gap_marks.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zkr {

namespace {

enum WriteProblem {
    TextWithSeparator = 101,
    CharacterOutsideCodePage = 102,
    NodeCountOutOfRange = 104,
    SizeNotANumber = 105,
};

// Node lines worth a thread of their own.
constexpr std::size_t kNodesPerPart = 2048;

WriteOutcome failed(int number, std::string description)
{
    WriteOutcome outcome;
    outcome.failure = WriteFailure{number, std::move(description)};
    return outcome;
}

const char *flag(bool on)
{
    return on ? "1" : "0";
}

// Collects the record lines; the first refused text or line wins.
class LineWriter {
public:
    std::optional<WriteFailure> failure;
    std::string bytes;
    int cutLines = 0;

    // A text field in file bytes, or "" after recording why it cannot be stored.
    std::string text(const std::string &utf8, const char *what)
    {
        auto bytes1252 = utf8ToWindows1252(utf8);
        if (!bytes1252) {
            fail(CharacterOutsideCodePage,
                 std::string("The ") + what + " \"" + utf8 +
                     "\" holds a character that diagram files cannot store.");
            // The empty text lets the caller finish building its record; line() then drops that
            // record because failure is set.
            return {};
        }
        // Fields have no escape for the separator, so a "|" inside a text would shift every field
        // after it.
        if (bytes1252->find('|') != std::string::npos) {
            fail(TextWithSeparator, std::string("The ") + what + " \"" + utf8 +
                                        "\" holds \"|\", which diagram files cannot store.");
            return {};
        }
        return *bytes1252;
    }

    // One record line from its fields. A line longer than the format stores is cut to
    // kMaxRecordChars characters by cutting the tail of its longest field (a hand-made file's
    // long caption or face name), so that every field keeps its place and the file reads back.
    void line(std::vector<std::string> fields)
    {
        if (failure)
            return;
        const auto limit = static_cast<std::size_t>(kMaxRecordChars);
        std::size_t length = fields.size() - 1;
        for (const std::string &field : fields)
            length += field.size();
        if (length > limit)
            ++cutLines;
        while (length > limit) {
            auto longest = std::max_element(fields.begin(), fields.end(),
                                            [](const auto &a, const auto &b) { return a.size() < b.size(); });
            const std::size_t cut = std::min(longest->size(), length - limit);
            longest->resize(longest->size() - cut);
            length -= cut;
        }
        record.clear();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                record += '|';
            record += fields[i];
        }
        bytes += mdlCrypt::octalEncode(record, kMaxRecordChars);
        bytes += "\r\n";
    }

    // A node's line. Its texts are nearly always plain ASCII, stored as they are, and its line
    // short: then the fields go into the file without a copy; anything else takes line().
    void nodeLine(const DiagramNode &node)
    {
        if (failure)
            return;
        char parent[16];
        char gaps[16];
        char kind[16];
        const std::string_view fields[] = {
            number(parent, node.parent), node.caption, node.value, node.denominator,
            number(gaps, node.gaps & kAllGaps),  // "0" in a file without gaps
            number(kind, static_cast<std::int32_t>(node.kind)), flag(node.dummy)};
        std::size_t length = std::size(fields) - 1;
        bool plain = true;
        for (const std::string_view field : fields) {
            length += field.size();
            plain = plain && storedAsIs(field);
        }
        if (!plain || length > static_cast<std::size_t>(kMaxRecordChars)) {
            line({std::string(fields[0]), text(node.caption, "caption"), text(node.value, "probability"),
                  text(node.denominator, "denominator"), std::string(fields[4]), std::string(fields[5]),
                  std::string(fields[6])});
            return;
        }
        // Encoded whole into a buffer and added at once: one append per line, not per field.
        char encoded[3 * kMaxRecordChars + 2];
        char *end = encoded;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i > 0)
                end = mdlCrypt::octalWrite(end, "|");
            end = mdlCrypt::octalWrite(end, fields[i]);
        }
        *end++ = '\r';
        *end++ = '\n';
        bytes.append(encoded, static_cast<std::size_t>(end - encoded));
    }

private:
    // ASCII without the field separator: the same bytes in the file.
    static bool storedAsIs(std::string_view text)
    {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80 || c == '|')
                return false;
        }
        return true;
    }

    template <typename Integer>
    static std::string_view number(char (&buffer)[16], Integer value)
    {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
    }

    void fail(int number, std::string description)
    {
        if (!failure)
            failure = WriteFailure{number, std::move(description)};
    }

    std::string record;
};

std::vector<std::string> styleLine(LineWriter &out, const LabelStyle &style)
{
    const FontSpec &font = style.font;
    const int attributes = (font.bold ? 1 : 0) + (font.italic ? 2 : 0) +
                           (font.underline ? 4 : 0) + (font.strikethrough ? 8 : 0);
    return {flag(style.hidden), out.text(font.face, "font name"), formatNumbers::formatFourDecimals(font.size),
            std::to_string(attributes), std::to_string(static_cast<std::int32_t>(style.colour)),
            flag(style.bordered)};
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
    out.line({kFormatTag, kProgramVersion, kProgramRevision});
    out.line({formatNumbers::formatSignificant15(widthPixels), formatNumbers::formatSignificant15(heightPixels),
              flag(doc.invertHorizontally)});
    out.line(styleLine(out, doc.probabilityStyle));
    out.line(styleLine(out, doc.captionStyle));
    if (out.failure)
        return failed(out.failure->number, out.failure->description);
    // Every node line stands alone, so the lines are written in parts side by side and joined
    // in order; the first refused node, in table order, wins.
    const std::size_t parts = partsFor(doc.nodes.size(), kNodesPerPart);
    std::vector<LineWriter> pieces(parts);
    runSideBySide(parts, [&](std::size_t part) {
        const PartRange range = partRange(doc.nodes.size(), parts, part);
        LineWriter &piece = pieces[part];
        piece.bytes.reserve((range.end - range.first) * 64);
        for (std::size_t i = range.first; i < range.end && !piece.failure; ++i)
            piece.nodeLine(doc.nodes[i]);
    });
    std::size_t size = out.bytes.size();
    for (const LineWriter &piece : pieces) {
        if (piece.failure)
            return failed(piece.failure->number, piece.failure->description);
        size += piece.bytes.size();
        out.cutLines += piece.cutLines;
    }
    out.bytes.reserve(size);
    for (const LineWriter &piece : pieces)
        out.bytes += piece.bytes;
    WriteOutcome outcome;
    outcome.bytes = std::move(out.bytes);
    outcome.cutLines = out.cutLines;
    return outcome;
}

}  // namespace zkr
