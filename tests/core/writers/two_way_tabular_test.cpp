// The two-way table as a LaTeX tabular: its cells read back, and captions escaped.

#include "core/analysis/two_way_table.h"
#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/writers/two_way_tabular.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zkr {
namespace {

// Loads the shipped medical test example and derives its table. EXPECT_TRUE lets execution
// continue after a failed read, and std::get throws if twoWayTable gave something other than a
// table, so either problem fails the calling test.
TwoWayTable medicalTable()
{
    const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr",
                                           emptyDocument({15, 15}), {15, 15});
    EXPECT_TRUE(in.ok());
    return std::get<TwoWayTable>(twoWayTable(in.document));
}

TEST(TwoWayTabular, ReadsBackAsTheTableWithRulesAroundTheMargins)
{
    const std::string tex = twoWayTabular(medicalTable());
    std::istringstream lines(tex);
    std::string line;
    std::vector<std::string> rules;
    std::vector<std::vector<std::string>> cells;
    while (std::getline(lines, line)) {
        // A rule or environment line starts with a backslash and holds no column separator, which
        // tells it apart from a row of cells.
        if (line.rfind("\\", 0) == 0 && line.find(" & ") == std::string::npos) {
            rules.push_back(line);
            continue;
        }
        ASSERT_TRUE(line.size() > 3 && line.substr(line.size() - 3) == " \\\\") << line;
        line.resize(line.size() - 3);
        std::vector<std::string> row;
        // Splits on the three-character separator. The header begins with it, so its first cell is
        // the empty string; for the last cell, end is npos and substr runs to the end of the line.
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find(" & ", start);
            row.push_back(line.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 3;
        }
        cells.push_back(row);
    }
    EXPECT_EQ(rules, (std::vector<std::string>{"\\begin{tabular}{l|rr|r}", "\\hline", "\\hline", "\\end{tabular}"}));
    // The margins must add up in lowest terms: 9/1000 + 1/1000 = 1/100 across the Disease row, and
    // 9/1000 + 99/2000 = 117/2000 down the first column.
    EXPECT_EQ(cells, (std::vector<std::vector<std::string>>{
                         {"", "Test positive", "Test negative", "Total"},
                         {"Disease", "$9/1000$", "$1/1000$", "$1/100$"},
                         {"No disease", "$99/2000$", "$1881/2000$", "$99/100$"},
                         {"Total", "$117/2000$", "$1883/2000$", "$1$"}}));
}

TEST(TwoWayTabular, EscapesCaptionsThatTeXReadsSpecially)
{
    TwoWayTable table = medicalTable();
    table.rowNames[0] = "50% & more";
    const std::string tex = twoWayTabular(table);
    // The caption's own ampersand must come out escaped while the one before $9/1000$ stays bare,
    // because that one separates the columns.
    EXPECT_NE(tex.find("50\\% \\& more & $9/1000$"), std::string::npos) << tex;
}

}  // namespace
}  // namespace zkr
