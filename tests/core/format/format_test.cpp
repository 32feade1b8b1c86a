// The diagram file format without Qt: line codec, code page, numbers, writer and reader.

#include "core/format/diagram_reader.h"
#include "core/format/diagram_writer.h"
#include "core/format/empty_document.h"
#include "core/format/format_numbers.h"
#include "core/format/mdl_crypt.h"
#include "core/format/windows1252.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace zkr {
namespace {

using mdlCrypt::octalDecode;
using mdlCrypt::octalEncode;

// Checks the diagram format from the bottom up: octal codec, code page and number rules first,
// then writeDiagram and readDiagram, alone and as a pair. encodeLines and decodeLines turn plain
// record lines into file bytes and back, so a test can state a file as readable text. Many reader
// cases take kDefaultLines, change one line and look at the document or the problem that comes
// out. The same twips-per-pixel value has to go into the writer, the reader and the empty
// document, because the file holds the canvas size in pixels and the document in twips.
const TwipsPerPixel kTpp{15, 15};

// Ends each line with CR LF, the last one too, as the reader demands. An empty string becomes a
// bare CR LF. The limit of 100000 is far above the format's 1000, so overlong lines can be built
// without being cut here.
std::string encodeLines(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += octalEncode(line, 100000) + "\r\n";
    return bytes;
}

// The decoded record lines of file content (the empty piece after the last CR LF dropped).
std::vector<std::string> decodeLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        // ASSERT cannot be used in a function that returns a value, so the loop is left by hand.
        // Without this, npos + 2 would wrap round to 1 and the search would start again from
        // there.
        if (end == std::string::npos)
            break;
        const auto decoded = octalDecode(bytes.substr(start, end - start));
        EXPECT_TRUE(decoded.has_value());
        // A line that fails to decode still takes a place, so the lines after it keep their
        // indices in later comparisons.
        lines.push_back(decoded.value_or(""));
        start = end + 2;
    }
    return lines;
}

const std::vector<std::string> kDefaultLines = {
    "zkr.file_format:1|1.0|159",
    "500|500|0",
    "0|Verdana|8|2|0|0",
    "0|Verdana|10|1|0|0",
    "0||||0|1|0",
    "0||||0|1|0",
    "1||||0|1|1",
    "2||||0|1|1",
    "3||||0|1|1",
    "4||||0|1|1",
};

// Encodes the lines and reads them over a fresh empty document, so nothing carries over from one
// case to the next.
ReadOutcome readLines(const std::vector<std::string> &lines)
{
    return readDiagram(encodeLines(lines), emptyDocument(kTpp), kTpp);
}

// Keeps the header, canvas and two style lines and puts the given lines in place of the node
// table; the first of them becomes node 1.
std::vector<std::string> withNodes(std::vector<std::string> nodes)
{
    std::vector<std::string> lines(kDefaultLines.begin(), kDefaultLines.begin() + 4);
    lines.insert(lines.end(), nodes.begin(), nodes.end());
    return lines;
}

// ---- Line codec ----------------------------------------------------------------------------

TEST(OctalCodec, EncodesEachByteAsThreeOctalDigits)
{
    // The letter a is byte 97, which is 1*64 + 4*8 + 1 and so 141.
    EXPECT_EQ(octalEncode("abc", 1000), "141142143");
    EXPECT_EQ(octalEncode("", 1000), "");
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    EXPECT_EQ(octalEncode(std::string("\0\xff|", 3), 1000), "000377174");
    // The limit counts bytes of the text, not digits: 2 lets through two letters, which are six
    // digits.
    EXPECT_EQ(octalEncode("abc", 2), "141142");
}

TEST(OctalCodec, CutsTextLongerThanTheLimit)
{
    const std::string text(1001, 'x');
    const std::string encoded = octalEncode(text, 1000);
    EXPECT_EQ(encoded.size(), 3000u);
    EXPECT_EQ(octalDecode(encoded), std::string(1000, 'x'));
}

TEST(OctalCodec, RoundTripsEveryByteValue)
{
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    // The right side is built before anything is appended, so this makes 256 + 512 + 232 = 1000
    // bytes, exactly the limit. Every byte value occurs three times and nothing is cut.
    all += all + all + std::string(1000 - 768, 'q');
    ASSERT_EQ(all.size(), 1000u);
    EXPECT_EQ(octalDecode(octalEncode(all, 1000)), all);
}

TEST(OctalCodec, DecodeRejectsBrokenGroups)
{
    EXPECT_FALSE(octalDecode("1411"));      // not a multiple of 3
    EXPECT_FALSE(octalDecode("14"));
    EXPECT_FALSE(octalDecode("14a"));       // not a digit
    EXPECT_FALSE(octalDecode("-14"));
    // The value of the group is what is bounded. 377 is 255, the largest byte; 400 is one more.
    EXPECT_FALSE(octalDecode("400"));       // 256
    EXPECT_FALSE(octalDecode("999"));       // 64*9+8*9+9
    EXPECT_EQ(octalDecode("009"), std::string("\x09"));   // 8 and 9 count at face value
    // 128 + 72 + 7 = 207 fits in a byte, so this group passes although 9 is no octal digit, while
    // 999 above makes 657 and fails.
    EXPECT_EQ(octalDecode("297"), std::string(1, static_cast<char>(2 * 64 + 9 * 8 + 7)));
    EXPECT_EQ(octalDecode(""), std::string());
}

// ---- Code page -----------------------------------------------------------------------------

TEST(Windows1252, MapsCharactersBothWays)
{
    // The literals are split because a hex escape takes in all hex digits that follow: the 5 would
    // become part of it.
    EXPECT_EQ(utf8ToWindows1252("\xe2\x82\xac" "5 \xc3\xa9t\xc3\xa9"), std::string("\x80" "5 \xe9t\xe9"));
    EXPECT_EQ(windows1252ToUtf8("\x80\x9f\xff"), "\xe2\x82\xac\xc5\xb8\xc3\xbf");
    // Windows-1252 leaves a few bytes, such as 0x81, without a character. They have to survive the
    // trip too, or a file that contains one would change when saved again.
    for (int c = 0; c < 256; ++c) {
        const std::string byte(1, static_cast<char>(c));
        EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(byte)), byte) << c;
    }
}

TEST(Windows1252, RefusesWhatItCannotHold)
{
    EXPECT_FALSE(utf8ToWindows1252("\xe4\xb8\xad"));      // a CJK character
    EXPECT_FALSE(utf8ToWindows1252("\xf0\x9f\x98\x80"));  // an emoji
    EXPECT_FALSE(utf8ToWindows1252("\xc3"));              // cut sequence
    EXPECT_FALSE(utf8ToWindows1252("\xc0\xa0"));          // overlong
    EXPECT_FALSE(utf8ToWindows1252("\xe9"));              // Latin-1, not UTF-8
    EXPECT_FALSE(utf8ToWindows1252("\xc2\x80"));          // U+0080: byte 0x80 is the euro sign
}

TEST(Windows1252, LabelTextsMayHoldNoSeparatorAndNoControlCharacter)
{
    // The cases sit at the edges of the refused ranges: ~ is the last character before 0x7f, and
    // U+00A0 the first after the control characters U+0080 to U+009F.
    const struct {
        const char *text;
        bool storable;
    } cases[] = {
        {"Heads 1/2 .5 \xc3\xa9\xe2\x82\xac", true}, {"", true}, {"~", true}, {"\xc2\xa0", true},
        {"a|b", false}, {"\x01", false}, {"a\tb", false}, {"\n", false}, {"\x7f", false},
        {"\xc2\x80", false}, {"\xc2\x81", false}, {"\xc2\x9d", false}, {"\xc2\x9f", false},
        {"\xe4\xb8\xad", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isStorableLabelText(c.text), c.storable) << '"' << c.text << '"';
}

// ---- Numbers -------------------------------------------------------------------------------

TEST(FormatNumbers, LeadingNumber)
{
    // Reading takes an optional sign, digits and one decimal point, and stops at the first
    // character that does not fit. What has been read by then counts, and nothing read counts as
    // 0. So 1.2.3 gives 1.2, 1e5 gives 1, and a leading space already ends the number.
    const struct { const char *field; double value; } cases[] = {
        {"12", 12}, {"-3.5xyz", -3.5}, {"+7", 7}, {"", 0}, {"abc", 0}, {"1.2.3", 1.2},
        {".5", 0.5}, {"5.", 5}, {"-", 0}, {" 4", 0}, {"0.25|", 0.25}, {"1e5", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumbers::leadingNumber(c.field), c.value) << c.field;
    // 400 nines exceed the range of a double and give no value at all, whereas a number too small
    // for a double, as on the next line, quietly becomes 0.
    EXPECT_FALSE(formatNumbers::leadingNumber(std::string(400, '9')));
    EXPECT_EQ(formatNumbers::leadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(FormatNumbers, RoundsHalvesToEvenWithinRange)
{
    EXPECT_EQ(formatNumbers::roundToRange(2.5, -10, 10), 2);
    EXPECT_EQ(formatNumbers::roundToRange(3.5, -10, 10), 4);
    EXPECT_EQ(formatNumbers::roundToRange(-2.5, -10, 10), -2);
    EXPECT_EQ(formatNumbers::roundToRange(2.6, -10, 10), 3);
    EXPECT_EQ(formatNumbers::roundToRange(32767.4, -32768, 32767), 32767);
    // The range applies to the rounded value. The tie goes to the even 32768, which is outside,
    // while 32767.4 above is beyond the limit before rounding and still passes.
    EXPECT_FALSE(formatNumbers::roundToRange(32767.5, -32768, 32767));  // rounds to 32768
    EXPECT_FALSE(formatNumbers::roundToRange(-32769, -32768, 32767));
}

TEST(FormatNumbers, Writes15SignificantDigitsWithoutExponent)
{
    // Fifteen digits hide the noise of binary fractions, so 0.1 + 0.2 comes out as 0.3. Digits
    // beyond the fifteenth turn into zeros in large numbers, and negative zero loses its sign.
    const struct { double value; const char *text; } cases[] = {
        {500, "500"}, {0, "0"}, {-0.0, "0"}, {33.5, "33.5"}, {100.0 / 3, "33.3333333333333"},
        {1e20, "100000000000000000000"}, {1e-5, "0.00001"}, {-2.25, "-2.25"},
        {123456789012345678.0, "123456789012346000"}, {0.1 + 0.2, "0.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumbers::formatSignificant15(c.value), c.text) << c.value;
}

TEST(FormatNumbers, WritesFontSizesToFourDecimals)
{
    EXPECT_EQ(formatNumbers::formatFourDecimals(8), "8");
    EXPECT_EQ(formatNumbers::formatFourDecimals(10), "10");
    EXPECT_EQ(formatNumbers::formatFourDecimals(8.25), "8.25");
    EXPECT_EQ(formatNumbers::formatFourDecimals(8.123456), "8.1235");
    // Rounds to 10.0000 first; then the zeros and the point are dropped.
    EXPECT_EQ(formatNumbers::formatFourDecimals(9.99999), "10");
}

// ---- Writer --------------------------------------------------------------------------------

TEST(DiagramWriter, DefaultDocumentGivesTheTenRecordLines)
{
    const WriteOutcome out = writeDiagram(emptyDocument(kTpp), kTpp);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(decodeLines(out.bytes), kDefaultLines);
    // Comparing the bytes as well pins down the encoding itself, which decodeLines alone would
    // not: it also accepts groups with the digits 8 and 9.
    EXPECT_EQ(out.bytes, encodeLines(kDefaultLines));
    EXPECT_EQ(out.bytes.substr(out.bytes.size() - 2), "\r\n");
    EXPECT_EQ(out.bytes.find_first_not_of("01234567\r\n"), std::string::npos);
}

TEST(DiagramWriter, WritesStylesSizesAndNodes)
{
    DiagramDocument doc = emptyDocument(kTpp);
    doc.width = 1000;  // 66.666... pixels
    // 7515 / 15 gives exactly 501 pixels, beside a width that has no finite decimal form.
    doc.height = 7515;
    doc.invertHorizontally = true;
    doc.probabilityStyle.font = {"Times New Roman", 8.25, false, true, true, true, 400};
    doc.probabilityStyle.colour = 0xFF0000FF;  // signed in the file
    doc.probabilityStyle.hidden = true;
    doc.captionStyle.bordered = true;
    doc.node(1).caption = "Rain \xe2\x82\xac";
    doc.node(1).value = "3";
    doc.node(1).denominator = "4";
    doc.node(1).kind = ProbabilityKind::Fraction;
    const WriteOutcome out = writeDiagram(doc, kTpp);
    ASSERT_TRUE(out.ok());
    const auto lines = decodeLines(out.bytes);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "66.6666666666667|501|1");
    // The flags are italic 2, underline 4 and strikethrough 8, together 14. The colour 0xFF0000FF
    // is 4278190335, written as a signed 32-bit number by taking off 4294967296.
    EXPECT_EQ(lines[2], "1|Times New Roman|8.25|14|-16776961|0");
    EXPECT_EQ(lines[3], "0|Verdana|10|1|0|1");
    // The euro sign takes three bytes in the document and the single byte 0x80 in the file. The 2
    // near the end is the kind Fraction.
    EXPECT_EQ(lines[4], "0|Rain \x80|3|4|0|2|0");
}

TEST(DiagramWriter, RefusesWhatItCouldNotReadBack)
{
    // Applies one change to a fresh document and returns the failure's number, or 0 if the writer
    // accepts it. It also checks that bytes are empty exactly when writing failed, so a caller
    // never gets half a file.
    const auto refused = [](auto change) {
        DiagramDocument doc = emptyDocument(kTpp);
        change(doc);
        const WriteOutcome out = writeDiagram(doc, kTpp);
        EXPECT_EQ(out.bytes.empty(), !out.ok());
        return out.failure ? out.failure->number : 0;
    };
    // 101 stands for a separator inside a text, 102 for a character the code page cannot hold, 104
    // for a node count outside 1 to kMaxNodes and 105 for a number that is not finite. A separator
    // let through would shift the fields after it when the file is read.
    EXPECT_EQ(refused([](DiagramDocument &d) { d.node(2).caption = "a|b"; }), 101);
    EXPECT_EQ(refused([](DiagramDocument &d) { d.node(3).value = "1|2"; }), 101);
    EXPECT_EQ(refused([](DiagramDocument &d) { d.captionStyle.font.face = "Ver|dana"; }), 101);
    EXPECT_EQ(refused([](DiagramDocument &d) { d.node(1).caption = "\xe4\xb8\xad"; }), 102);
    EXPECT_EQ(refused([](DiagramDocument &d) { d.node(1).caption = "a\xc2\x80"; }), 102);  // U+0080
    EXPECT_EQ(refused([](DiagramDocument &d) { d.nodes.clear(); }), 104);
    EXPECT_EQ(refused([](DiagramDocument &d) { d.nodes.resize(kMaxNodes + 1); }), 104);
    // Dividing by zero gives infinity here, which has no decimal form to write.
    EXPECT_EQ(refused([](DiagramDocument &d) { d.width = 1.0 / 0.0; }), 105);
}

TEST(DiagramWriter, CutsALineLongerThan1000CharactersAtItsLongestTextAndReadsBack)
{
    // change edits an empty document, cut is the number of lines expected to be shortened, and
    // readBack judges the document read from the result. The separators and one-digit fields of
    // node 1 take 10 characters, so a caption of 990 fills the line to exactly 1000 and one of 991
    // loses its last character.
    const struct {
        const char *name;
        std::function<void(DiagramDocument &)> change;
        int cut;
        std::function<bool(const DiagramDocument &)> readBack;
    } cases[] = {
        {"a line of exactly 1000", [](DiagramDocument &d) { d.node(1).caption = std::string(990, 'c'); }, 0,
         [](const DiagramDocument &d) { return d.node(1).caption == std::string(990, 'c'); }},
        {"one character more", [](DiagramDocument &d) { d.node(1).caption = std::string(991, 'c'); }, 1,
         [](const DiagramDocument &d) { return d.node(1).caption == std::string(990, 'c'); }},
        {"a long caption and a long probability",
         [](DiagramDocument &d) {
             d.node(2).caption = std::string(700, 'a');
             d.node(2).value = std::string(600, '5');
             d.node(2).kind = ProbabilityKind::Decimal;
         },
         1,
         [](const DiagramDocument &d) {
             // The line has 10 + 700 + 600 = 1310 characters. The 310 too many come off the
             // caption, the longer text, which leaves 390. The probability stays whole, and so do
             // the kind and dummy fields, which cutting at the end of the line would have lost.
             return d.node(2).caption.size() == 390 && d.node(2).value.size() == 600 && d.node(2).dummy == false &&
                    d.node(2).kind == ProbabilityKind::Decimal;
         }},
        {"a long font name",
         [](DiagramDocument &d) {
             // The font name and the caption are on different lines, hence two cuts. The fields
             // behind them, such as size, bold, parent and dummy, have to come through.
             d.captionStyle.font.face = std::string(1200, 'F');
             d.node(5).caption = std::string(1500, 'x');
         },
         2,
         [](const DiagramDocument &d) {
             return d.captionStyle.font.face.size() < 1000 && d.captionStyle.font.size == 10 &&
                    d.captionStyle.font.bold && d.node(5).dummy && d.node(5).parent == 3;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DiagramDocument doc = emptyDocument(kTpp);
        c.change(doc);
        const WriteOutcome out = writeDiagram(doc, kTpp);
        ASSERT_TRUE(out.ok());
        EXPECT_EQ(out.cutLines, c.cut);
        // The 1000 characters are counted on the decoded line; in the file they take three digits
        // each.
        for (const std::string &line : decodeLines(out.bytes))
            EXPECT_LE(line.size(), 1000u);
        const ReadOutcome in = readDiagram(out.bytes, emptyDocument(kTpp), kTpp);
        ASSERT_TRUE(in.ok()) << "the cut file reads back";
        EXPECT_TRUE(c.readBack(in.document));
        // Cutting may shorten texts but must not drop a node, or the parent indices would point
        // elsewhere.
        EXPECT_EQ(in.document.nodeCount(), doc.nodeCount());
    }
}

// ---- Reader --------------------------------------------------------------------------------

TEST(DiagramReader, DefaultDocumentRoundTrips)
{
    const DiagramDocument original = emptyDocument(kTpp);
    const ReadOutcome in = readDiagram(writeDiagram(original, kTpp).bytes, emptyDocument(kTpp), kTpp);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.document, original);
}

TEST(DiagramReader, EditedDocumentRoundTrips)
{
    DiagramDocument doc = emptyDocument(kTpp);
    // 82.3 pixels in the file, well within fifteen digits, so reading gets back to the same width.
    doc.width = 1234.5;
    doc.invertHorizontally = true;
    doc.captionStyle = {true, true, {"Tahoma", 8.25, true, false, true, false, 700}, 0x00FF8040};
    // The top bit is set, so the file holds a negative number, -2147483640, and the reader has to
    // bring back the unsigned value.
    doc.probabilityStyle.colour = 0x80000008;  // a system colour
    doc.node(1).caption = "Caf\xc3\xa9";
    doc.node(1).value = "0.25";
    doc.node(2).value = "3";
    doc.node(2).denominator = "4";
    doc.node(2).kind = ProbabilityKind::Fraction;
    // Node 3 is a dummy in the empty document. Its texts are stored like those of any other node.
    doc.node(3).caption = "kept by a dummy";
    const ReadOutcome in = readDiagram(writeDiagram(doc, kTpp).bytes, emptyDocument(kTpp), kTpp);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.document, doc);
}

TEST(DiagramReader, ConvertsPixelsWithTheDisplaysTwipsPerPixel)
{
    // Different values for the two directions, so mixing them up would show: 500 * 12 = 6000 and
    // 500 * 20 = 10000.
    const TwipsPerPixel tpp{12, 20};
    const ReadOutcome in = readDiagram(encodeLines(kDefaultLines), emptyDocument(tpp), tpp);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.document.width, 6000);
    EXPECT_EQ(in.document.height, 10000);
}

TEST(DiagramReader, ReadsStyleFields)
{
    auto lines = kDefaultLines;
    // Flags 5 are bold 1 and underline 4. The colour -1 is the signed form of 0xFFFFFFFF.
    lines[2] = "1|Arial|8.25|5|-1";      // five fields: not bordered
    // Numbers in a style line are read leniently: 0.4 rounds to 0 and so is not hidden, 12.5abc
    // counts as 12.5, the colour loses its fraction, and a border field of 2 still means bordered.
    lines[3] = "0.4|Tahoma|12.5abc|10.5|16711680.4|2";
    const ReadOutcome in = readLines(lines);
    ASSERT_TRUE(in.ok());
    const LabelStyle &p = in.document.probabilityStyle;
    EXPECT_TRUE(p.hidden);
    EXPECT_FALSE(p.bordered);
    EXPECT_EQ(p.font.face, "Arial");
    EXPECT_EQ(p.font.size, 8.25);
    EXPECT_TRUE(p.font.bold);
    EXPECT_FALSE(p.font.italic);
    EXPECT_TRUE(p.font.underline);
    EXPECT_FALSE(p.font.strikethrough);
    EXPECT_EQ(p.colour, 0xFFFFFFFFu);
    const LabelStyle &c = in.document.captionStyle;
    EXPECT_FALSE(c.hidden);
    EXPECT_TRUE(c.bordered);
    EXPECT_EQ(c.font.size, 12.5);
    EXPECT_FALSE(c.font.bold);  // 10.5 rounds to 10: italic and strikethrough
    EXPECT_TRUE(c.font.italic);
    EXPECT_TRUE(c.font.strikethrough);
    EXPECT_EQ(c.colour, 16711680u);
}

TEST(DiagramReader, ReadsNodeFieldsAsTheyStand)
{
    const ReadOutcome in = readLines(withNodes({
        "0| Heads |0.5 ||7|1|0",
        "0.5|x|1|3|0|2.5|1",  // parent 0.5 rounds to 0, kind 2.5 to 2
        "1.5||||0|1|1",       // 1.5 rounds to 2
        "",                   // blank node 4
        "3||||0|1|1",
    }));
    ASSERT_TRUE(in.ok());
    ASSERT_EQ(in.document.nodeCount(), 5);
    // Texts are not trimmed; the spaces belong to the caption.
    EXPECT_EQ(in.document.node(1).caption, " Heads ");
    EXPECT_EQ(in.document.node(1).value, "0.5 ");
    EXPECT_EQ(in.document.node(2).parent, 0);
    EXPECT_EQ(in.document.node(2).kind, ProbabilityKind::Fraction);
    EXPECT_EQ(in.document.node(2).denominator, "3");
    EXPECT_TRUE(in.document.node(2).dummy);
    EXPECT_EQ(in.document.node(3).parent, 2);
    // An empty line is accepted although other node lines need seven fields. It gives zero for
    // parent and kind, and no texts.
    const DiagramNode &blank = in.document.node(4);
    EXPECT_EQ(blank.parent, 0);
    EXPECT_EQ(static_cast<int>(blank.kind), 0);
    EXPECT_TRUE(blank.caption.empty() && blank.value.empty() && !blank.dummy);
    EXPECT_EQ(in.document.node(5).parent, 3);
}

TEST(DiagramReader, AcceptsTheTagWhateverTheVersionFields)
{
    auto lines = kDefaultLines;
    // The first field alone decides. Further fields may differ, be added or, as below, be absent
    // altogether.
    lines[0] = "zkr.file_format:1|9.9|anything|extra";
    EXPECT_TRUE(readLines(lines).ok());
    lines[0] = "zkr.file_format:1";
    EXPECT_TRUE(readLines(lines).ok());
}

// One faulty file with the exact problem the reader has to report; name says in the test output
// which case failed.
struct BrokenFile {
    const char *name;
    std::string bytes;
    ReadProblem problem;
};

// Most cases spoil a single line of an otherwise valid file, so the reported problem can be traced
// to that one fault.
std::vector<BrokenFile> brokenFiles()
{
    // line counts from 0: 0 is the header, 1 the canvas, 2 and 3 the styles, 4 to 9 the nodes 1 to
    // 6.
    const auto with = [](std::size_t line, const std::string &text) {
        auto lines = kDefaultLines;
        lines[line] = text;
        return encodeLines(lines);
    };
    const std::string valid = encodeLines(kDefaultLines);
    // A wrong tag is NotCreatedByZkr, and the right tag with another number is OlderVersion; 10
    // must not pass for 1 because it begins alike. Bytes that do not decode are Invalid before any
    // tag is considered, yet an empty file counts as one without a tag. Among the parents, 40000
    // exceeds a signed 16-bit number, 7 points past the six nodes, 6 on line index 9 is the node
    // itself, and in the last case nodes 1 and 2 name each other, so neither leads up to 0.
    return {
        {"other program", with(0, "something else|1"), ReadProblem::NotCreatedByZkr},
        {"short tag", with(0, "zkr"), ReadProblem::NotCreatedByZkr},
        {"other version", with(0, "zkr.file_format:2|1.0|159"), ReadProblem::OlderVersion},
        {"tag with suffix", with(0, "zkr.file_format:10"), ReadProblem::OlderVersion},
        {"plain text", "Hello, world\r\n", ReadProblem::Invalid},
        {"empty file", "", ReadProblem::NotCreatedByZkr},
        {"no final CR LF", valid.substr(0, valid.size() - 2), ReadProblem::Invalid},
        {"lone LF endings", [&] { std::string s = valid; for (std::size_t i; (i = s.find("\r\n")) != std::string::npos;) s.replace(i, 2, "\n"); return s; }(), ReadProblem::Invalid},
        {"header only", encodeLines({kDefaultLines[0]}), ReadProblem::Invalid},
        {"no node lines", encodeLines({kDefaultLines.begin(), kDefaultLines.begin() + 4}), ReadProblem::Invalid},
        {"odd digit count", valid.substr(0, 3) + "1" + valid.substr(3), ReadProblem::Invalid},
        {"canvas missing field", with(1, "500|500"), ReadProblem::Invalid},
        {"mirror not a number", with(1, "500|500|yes"), ReadProblem::Invalid},
        {"mirror empty", with(1, "500|500|"), ReadProblem::Invalid},
        {"width too large", with(1, std::string(400, '9') + "|500|0"), ReadProblem::Invalid},
        {"style four fields", with(2, "0|Verdana|8|2"), ReadProblem::Invalid},
        {"colour beyond 32 bits", with(3, "0|Verdana|10|1|4294967296|0"), ReadProblem::Invalid},
        {"node six fields", with(4, "0||||0|1"), ReadProblem::Invalid},
        {"parent beyond 16 bits", with(9, "40000||||0|1|1"), ReadProblem::Invalid},
        {"parent beyond the table", with(9, "7||||0|1|1"), ReadProblem::Invalid},
        {"negative parent", with(9, "-1||||0|1|1"), ReadProblem::Invalid},
        {"parent names itself", with(9, "6||||0|1|1"), ReadProblem::Invalid},
        {"cycle of parents", encodeLines(withNodes({"2||||0|1|0", "1||||0|1|0", "0||||0|1|0"})), ReadProblem::Invalid},
    };
}

TEST(DiagramReader, RejectsBrokenFiles)
{
    for (const BrokenFile &file : brokenFiles())
        EXPECT_EQ(readDiagram(file.bytes, emptyDocument(kTpp), kTpp).problem, file.problem) << file.name;
}

TEST(DiagramReader, MirrorFieldReadsAsTheNumberItWasAcceptedAs)
{
    // Spaces around the number and a plus sign are allowed, but the whole field has to be a
    // number: yes and an empty field are among the broken files above. A number other than 1 is
    // accepted and means not mirrored.
    const struct {
        const char *field;
        bool mirrored;
    } cases[] = {
        {"1", true},   {" 1", true},  {"1 ", true},  {"  1  ", true}, {"1.0", true}, {"+1", true},
        {"0", false},  {" 0", false}, {"2", false},  {" -1", false},  {"0.5", false},
    };
    for (const auto &c : cases) {
        auto lines = kDefaultLines;
        lines[1] = std::string("500|500|") + c.field;
        const ReadOutcome in = readLines(lines);
        ASSERT_TRUE(in.ok()) << '"' << c.field << '"';
        EXPECT_EQ(in.document.invertHorizontally, c.mirrored) << '"' << c.field << '"';
    }
}

TEST(DiagramReader, DummyFieldIsADummyOnlyWhenItReadsAsOne)
{
    // Unlike the mirror field, this one goes by its leading number and does not make the file
    // invalid. 1abc therefore counts as 1, while a leading space, a letter or nothing at all
    // counts as 0.
    const struct {
        const char *field;
        bool dummy;
    } cases[] = {
        {"1", true},  {"1.0", true}, {"+1", true},  {"01", true},   {"1abc", true}, {"1.", true},
        {"0", false}, {"2", false},  {"-1", false}, {"0.5", false}, {"1.5", false}, {"11", false},
        {"10", false}, {" 1", false}, {"", false},  {"x", false},   {"-", false},
    };
    for (const auto &c : cases) {
        // Node 1 holds the field under test. Node 2 hangs below it as a dummy, so the file has to
        // stay readable whichever way the field is taken.
        const ReadOutcome in = readLines(withNodes({std::string("0||||0|1|") + c.field, "1||||0|1|1"}));
        ASSERT_TRUE(in.ok()) << '"' << c.field << '"';
        EXPECT_EQ(in.document.node(1).dummy, c.dummy) << '"' << c.field << '"';
    }
}

TEST(DiagramReader, RejectsMoreNodeLinesThanADocumentCanHave)
{
    // Exactly kMaxNodes lines are still accepted and one more is refused, the same bound that the
    // writer keeps.
    std::vector<std::string> nodes(kMaxNodes, "0||||0|1|0");
    EXPECT_TRUE(readLines(withNodes(nodes)).ok());
    nodes.push_back("0||||0|1|0");
    EXPECT_EQ(readLines(withNodes(nodes)).problem, ReadProblem::Invalid);
}

// A table large enough to be written and read in several parts: captions, decimals,
// fractions, gap marks, dummies and, now and then, a text outside ASCII.
DiagramDocument largeDocument(int count)
{
    DiagramDocument doc = emptyDocument(kTpp);
    doc.nodes.clear();
    for (int i = 1; i <= count; ++i) {
        DiagramNode node;
        // Integer division makes a binary tree: nodes 1 and 2 have parent 0, 3 and 4 have 1, 5 and
        // 6 have 2. A parent always has a lower index than its child, so there are no cycles at
        // any count.
        node.parent = (i - 1) / 2;
        // The accented letter is two bytes in the document and one in the file, so the length of a
        // line cannot be taken from the length of its text.
        node.caption = i % 1000 == 0 ? "Caf\xc3\xa9 " + std::to_string(i) : "Outcome " + std::to_string(i);
        node.kind = i % 3 == 0 ? ProbabilityKind::Fraction : ProbabilityKind::Decimal;
        node.value = i % 3 == 0 ? "1" : "0.25";
        node.denominator = i % 3 == 0 ? "3" : "";
        node.gaps = static_cast<unsigned>(i % 4);
        node.dummy = i % 7 == 0;
        doc.nodes.push_back(node);
    }
    return doc;
}

TEST(DiagramWriter, ALargeTableGivesTheLinesOneByOneInTableOrder)
{
    const DiagramDocument doc = largeDocument(20000);
    const WriteOutcome out = writeDiagram(doc, kTpp);
    ASSERT_TRUE(out.ok());
    std::vector<std::string> lines = decodeLines(writeDiagram(emptyDocument(kTpp), kTpp).bytes);
    // Keeps the header, canvas and style lines. They hold for the large document too, because
    // largeDocument changes nothing but the nodes.
    lines.resize(4);
    for (const DiagramNode &node : doc.nodes) {
        // The first five bytes are Caf and the two-byte accented letter. They are replaced by its
        // single Windows-1252 byte, and the rest follows from the space on.
        const std::string caption = node.caption.starts_with("Caf") ? "Caf\xe9" + node.caption.substr(5) : node.caption;
        lines.push_back(std::to_string(node.parent) + "|" + caption + "|" + node.value + "|" + node.denominator +
                        "|" + std::to_string(node.gaps) + "|" + std::to_string(static_cast<int>(node.kind)) +
                        "|" + (node.dummy ? "1" : "0"));
    }
    // The expected lines are put together here in table order, so parts joined in the wrong order,
    // or a line lost where two parts meet, would show.
    EXPECT_EQ(out.bytes, encodeLines(lines));
    const ReadOutcome in = readDiagram(out.bytes, emptyDocument(kTpp), kTpp);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.document, doc);
}

TEST(DiagramWriter, TheFirstRefusedNodeOfALargeTableIsTheOneSaid)
{
    DiagramDocument doc = largeDocument(20000);
    // The faults lie far apart and are set from last to first. The writer has to name node 12000,
    // the first in table order, whichever fault it comes upon first.
    doc.node(19000).caption = "late|bar";
    doc.node(15000).value = "\xe4\xb8\xad";
    doc.node(12000).caption = "early|bar";
    const WriteOutcome out = writeDiagram(doc, kTpp);
    ASSERT_FALSE(out.ok());
    EXPECT_TRUE(out.bytes.empty());
    EXPECT_EQ(out.failure->number, 101);
    // Node 19000 would also give 101, so the number alone does not tell the two apart; the quoted
    // text does.
    EXPECT_NE(out.failure->description.find("early|bar"), std::string::npos) << out.failure->description;
}

TEST(DiagramReader, ABrokenLineAnywhereInALargeTableMakesTheFileInvalid)
{
    const std::string bytes = writeDiagram(largeDocument(20000), kTpp).bytes;
    // Counted from 0 after four lines that are not nodes: 5 is node 2, 10000 lies in the middle
    // and 20003 is node 20000, the last.
    for (const std::size_t line : {5u, 10000u, 20003u}) {
        SCOPED_TRACE(line);
        std::size_t start = 0;
        // Each step goes past one CR LF, so after the loop start is at the first digit of the
        // chosen line.
        for (std::size_t n = 0; n < line; ++n)
            start = bytes.find("\r\n", start) + 2;
        std::string broken = bytes;
        // Overwrites a digit without changing the length, so the line still divides into groups of
        // three and the bad character is its only fault.
        broken[start + 1] = 'x';
        EXPECT_EQ(readDiagram(broken, emptyDocument(kTpp), kTpp).problem, ReadProblem::Invalid);
    }
}

TEST(DiagramReader, EmptyLinesKeepBlankNodesAndIndices)
{
    // An empty line inside the table is a blank node; lines after it keep their indices, and a
    // file whose last node line lacks its CR LF has that line outside the table.
    std::string bytes = encodeLines(withNodes({"0||||0|1|0", "", "2||||0|1|1"}));
    ReadOutcome in = readDiagram(bytes, emptyDocument(kTpp), kTpp);
    ASSERT_TRUE(in.ok());
    ASSERT_EQ(in.document.nodeCount(), 3);
    // The parent is the blank node itself, which shows that it keeps its index: were it dropped,
    // node 3 would not exist.
    EXPECT_EQ(in.document.node(3).parent, 2);
    EXPECT_EQ(in.document.node(2), (DiagramNode{0, "", "", static_cast<ProbabilityKind>(0), "", false}));
}

TEST(ReadProblemReport, TextsNumbersAndStatus)
{
    // Two problems share number 1, so a caller can tell them apart only by the text. The status
    // text is the description without its final full stop.
    const auto notZkr = readProblemReport(ReadProblem::NotCreatedByZkr);
    EXPECT_EQ(notZkr.number, 1);
    EXPECT_STREQ(notZkr.description, "Selected file was not created by the ZKR.");
    EXPECT_STREQ(notZkr.statusText, "Selected file was not created by the ZKR");
    const auto older = readProblemReport(ReadProblem::OlderVersion);
    EXPECT_EQ(older.number, 1);
    EXPECT_STREQ(older.description, "Selected file is from an older version of ZKR.");
    EXPECT_STREQ(older.statusText, "Selected file is from an older version of ZKR");
    const auto invalid = readProblemReport(ReadProblem::Invalid);
    EXPECT_EQ(invalid.number, 2);
    EXPECT_STREQ(invalid.description, "File format invalid.");
    EXPECT_STREQ(invalid.statusText, "File format invalid");
}

}  // namespace
}  // namespace zkr
