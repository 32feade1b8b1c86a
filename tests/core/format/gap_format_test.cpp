// Gap marks in the diagram file: field 5 of a node line, and files without marks unchanged.

#include "core/format/diagram_reader.h"
#include "core/format/diagram_writer.h"
#include "core/format/empty_document.h"
#include "core/model/gap_marks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zkr {
namespace {

// Checks that gap marks are stored in field 5 of a node line and disturb nothing else. The example
// files supply real diagrams: read and written without marks they must keep their bytes, and with
// marks they must differ in that field alone. For the second point the tests use a small decoder
// of their own, so an error shared by the program's reader and writer cannot hide. The last test
// puts unusable values into the field by hand and expects no marks.
const TwipsPerPixel kTpp{15, 15};

std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> examples()
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(ZKR_EXAMPLES_DIR))
        if (entry.path().extension() == ".zkr")
            files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes each run go through the examples
    // alike.
    std::sort(files.begin(), files.end());
    return files;
}

// A reader written apart from the program's, as a reader that knows nothing of gaps would be:
// it decodes the octal lines and keeps the node fields 1 to 4, 6 and 7, skipping field 5.
std::vector<std::vector<std::string>> nodeFieldsIgnoringField5(const std::string &bytes)
{
    std::vector<std::vector<std::string>> nodes;
    std::istringstream lines(bytes);
    std::string line;
    // number counts lines from 1. The first four are header, canvas and styles and are skipped
    // below.
    for (int number = 1; std::getline(lines, line); ++number) {
        // getline splits at the LF and leaves the CR, which is not an octal digit.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string text;
        // Takes each group of three digits without checking them, which is enough for files that
        // the program's reader also accepts.
        for (std::size_t i = 0; i + 2 < line.size(); i += 3)
            text += char((line[i] - '0') * 64 + (line[i + 1] - '0') * 8 + (line[i + 2] - '0'));
        if (number < 5)
            continue;
        std::vector<std::string> fields;
        std::string field;
        // The added separator closes the last field, which would otherwise never be pushed.
        for (char c : text + "|") {
            if (c == '|') {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        EXPECT_EQ(fields.size(), 7u) << text;
        // Index 4 is field 5, the marks. Dropping it makes a marked and an unmarked file
        // comparable.
        fields.erase(fields.begin() + 4);
        nodes.push_back(fields);
    }
    return nodes;
}

TEST(GapFormat, EveryExampleWithoutMarksIsWrittenByteForByteAsItWasRead)
{
    const auto files = examples();
    // Without this an empty folder would let the test pass with nothing compared.
    ASSERT_GE(files.size(), 5u);
    for (const auto &path : files) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = fileBytes(path);
        const ReadOutcome in = readDiagram(bytes, emptyDocument(kTpp), kTpp);
        ASSERT_EQ(in.problem, ReadProblem::None);
        for (const DiagramNode &node : in.document.nodes)
            EXPECT_EQ(node.gaps, 0u);
        EXPECT_EQ(writeDiagram(in.document, kTpp).bytes, bytes);
    }
}

TEST(GapFormat, MarksRoundTripAndAReaderThatSkipsField5SeesTheSameTree)
{
    for (const auto &path : examples()) {
        SCOPED_TRACE(path.filename().string());
        const std::string plain = fileBytes(path);
        DiagramDocument doc = readDiagram(plain, emptyDocument(kTpp), kTpp).document;
        // Every combination of marks, spread over the real nodes.
        unsigned next = 1;
        for (DiagramNode &node : doc.nodes)
            if (!node.dummy)
                node.gaps = next++ % 8;
        const std::string marked = writeDiagram(doc, kTpp).bytes;
        EXPECT_NE(marked, plain);
        const ReadOutcome back = readDiagram(marked, emptyDocument(kTpp), kTpp);
        ASSERT_EQ(back.problem, ReadProblem::None);
        EXPECT_EQ(back.document, doc);
        EXPECT_EQ(nodeFieldsIgnoringField5(marked), nodeFieldsIgnoringField5(plain));
    }
}

TEST(GapFormat, Field5ThatHoldsNoMarksReadsAsNone)
{
    DiagramDocument doc = emptyDocument(kTpp);
    doc.node(1).gaps = GapCaption | GapProduct;
    const std::string marked = writeDiagram(doc, kTpp).bytes;
    // Confirms that the marks are really in the file, so the zeros expected below come from the
    // replaced field.
    ASSERT_EQ(readDiagram(marked, emptyDocument(kTpp), kTpp).document.node(1).gaps, 5u);
    // The node line "0||||5|1|0" with field 5 replaced as another writer might fill it.
    for (const char *field5 : {"x", "", "8", "-1", "2.5", "99999999999"}) {
        SCOPED_TRACE(field5);
        std::string line = std::string("0||||") + field5 + "|1|0";
        // Encoded here without octalEncode. The separator, byte 124, becomes 1, 7 and 4.
        std::string encoded;
        for (unsigned char c : line)
            encoded += std::to_string(c / 64) + std::to_string(c / 8 % 8) + std::to_string(c % 8);
        std::string bytes = marked;
        // Four searches, each going on behind the CR LF found before, lead past the header, canvas
        // and style lines to the line of node 1.
        const std::size_t start = bytes.find("\r\n", bytes.find("\r\n", bytes.find("\r\n", bytes.find("\r\n") + 2) + 2) + 2) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        bytes.replace(start, end - start, encoded);
        const ReadOutcome in = readDiagram(bytes, emptyDocument(kTpp), kTpp);
        ASSERT_EQ(in.problem, ReadProblem::None);
        // The marks use the values 0 to 7. Anything else, be it a letter, an empty field, 8, a
        // negative number or a fraction, means no marks, and the file stays readable.
        EXPECT_EQ(in.document.node(1).gaps, 0u);
    }
}

}  // namespace
}  // namespace zkr
