// The outcome tables of the shipped examples, their CSV read back, and zkrtool's outcomes and
// check --sums.

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/format/outcome_csv.h"
#include "core/model/outcome_table.h"
#include "subcommand.h"
#include "tool_run.h"
#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace zkr {
namespace {

namespace fs = std::filesystem;

// Checks the probabilities of example trees as exact fractions with rounded decimals, first
// through the library and then through the command line. A diagram loaded here goes through
// outcomeTable and outcomeCsv, and readCsv parses the text back, so the parameterised test
// compares cells instead of raw bytes. The zkrtool tests compare exit codes and the printed text
// character by character. The last test writes its own files to the sandbox folder, because it
// needs a tree whose branches do not add up to 1.
DiagramDocument example(const std::string &name)
{
    const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/" + name + ".zkr",
                                           emptyDocument({15, 15}), {15, 15});
    // EXPECT and not ASSERT, since ASSERT can only stand in a function returning void. After a
    // failed read the test goes on with whatever document the outcome holds.
    EXPECT_TRUE(in.ok()) << name;
    return in.document;
}

// An RFC 4180 reader, written apart from the writer: quoted fields, doubled quotes, CR LF.
std::vector<std::vector<std::string>> readCsv(const std::string &text)
{
    // Starting with one row of one empty field keeps rows.back().back() valid from the first
    // character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote must be tested before a closing one, or the first of the pair would
            // end the field. Inside quotes, a""b reads as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR LF ends a row. A lone CR or LF falls through to the last branch and becomes
            // field text, so a table written with bare LF would not compare equal.
            ++i;
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // The CR LF after the last record has already opened a new row with one empty field, which is
    // dropped here. Empty text therefore gives no rows.
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

// The name is both the example's file name without .zkr and the source of the test's name. The
// rows leave out the header and the total, which the test adds itself, and their order counts.
struct ExampleCase {
    const char *name;
    std::vector<std::vector<std::string>> rows;  // outcome, fraction, decimal
};

class ExampleOutcomes : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleOutcomes, AreTheKnownAnswersAndReadBackFromCsv)
{
    const OutcomeTable table = outcomeTable(example(GetParam().name));
    std::vector<std::vector<std::string>> expected{{"Outcome", "Probability", "Decimal"}};
    for (const auto &row : GetParam().rows)
        expected.push_back(row);
    expected.push_back({"Total", "1", "1"});
    EXPECT_EQ(readCsv(outcomeCsv(table)), expected);
}

// The decimals carry at most three significant digits without trailing zeros: 1/12 is 0.0833, 3/25
// is 0.12 and 1881/2000, which is 0.9405, appears as 0.94.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleOutcomes,
    ::testing::Values(
        ExampleCase{"Two draws without replacement",
                    {{"Red, Red", "5/14", "0.357"}, {"Red, Blue", "15/56", "0.268"},
                     {"Blue, Red", "15/56", "0.268"}, {"Blue, Blue", "3/28", "0.107"}}},
        ExampleCase{"Medical test",
                    {{"Disease, Test positive", "9/1000", "0.009"},
                     {"Disease, Test negative", "1/1000", "0.001"},
                     {"No disease, Test positive", "99/2000", "0.0495"},
                     {"No disease, Test negative", "1881/2000", "0.94"}}},
        ExampleCase{"Rain and a late bus",
                    {{"Rain, Bus late", "3/25", "0.12"}, {"Rain, Bus on time", "9/50", "0.18"},
                     {"No rain, Bus late", "7/100", "0.07"}, {"No rain, Bus on time", "63/100", "0.63"}}},
        ExampleCase{"Spinner spun twice",
                    {{"Red, Red", "1/4", "0.25"}, {"Red, Blue", "1/6", "0.167"},
                     {"Red, Green", "1/12", "0.0833"}, {"Blue, Red", "1/6", "0.167"},
                     {"Blue, Blue", "1/9", "0.111"}, {"Blue, Green", "1/18", "0.0556"},
                     {"Green, Red", "1/12", "0.0833"}, {"Green, Blue", "1/18", "0.0556"},
                     {"Green, Green", "1/36", "0.0278"}}},
        ExampleCase{"Coin tossed three times",
                    {{"Heads, Heads, Heads", "1/8", "0.125"}, {"Heads, Heads, Tails", "1/8", "0.125"},
                     {"Heads, Tails, Heads", "1/8", "0.125"}, {"Heads, Tails, Tails", "1/8", "0.125"},
                     {"Tails, Heads, Heads", "1/8", "0.125"}, {"Tails, Heads, Tails", "1/8", "0.125"},
                     {"Tails, Tails, Heads", "1/8", "0.125"}, {"Tails, Tails, Tails", "1/8", "0.125"}}}),
    [](const auto &info) {
        std::string name = info.param.name;
        // GoogleTest does not accept spaces in the name of a parameterised test.
        std::erase(name, ' ');
        return name;
    });

TEST(OutcomeCsv, QuotesWhatNeedsQuotingAndLeavesInexactFractionsEmpty)
{
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField("a, b"), "\"a, b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField(" edge"), "\" edge\"");
    // Text that a spreadsheet would run gets an apostrophe before it, then the same quoting.
    EXPECT_EQ(csvTextField("=1+2"), "'=1+2");
    // The apostrophe comes first and the quoting second, so it ends up inside the quotes.
    EXPECT_EQ(csvTextField("@A1, B2"), "\"'@A1, B2\"");
    EXPECT_EQ(csvTextField("+x"), "'+x");
    EXPECT_EQ(csvTextField("-x"), "'-x");
    EXPECT_EQ(csvTextField("a=b"), "a=b");
    EXPECT_EQ(csvTextField(""), "");

    OutcomeTable table;
    table.rows.push_back({1, "Odd \"one\", first", ExactValue::inexact(0.25)});
    table.rows.push_back({2, "Pâte\nline", ExactValue(mpq_class(3, 4))});
    // Adding an inexact value makes the total inexact. It reads 1 as a decimal, but its fraction
    // stays empty even though 0.25 and 3/4 make a whole.
    table.total = table.rows[0].probability + table.rows[1].probability;
    EXPECT_EQ(readCsv(outcomeCsv(table)),
              (std::vector<std::vector<std::string>>{{"Outcome", "Probability", "Decimal"},
                                                     {"Odd \"one\", first", "", "0.25"},
                                                     {"Pâte\nline", "3/4", "0.75"},
                                                     {"Total", "", "1"}}));
}

using test::ToolRun;
using test::zkrtool;

TEST(ZkrtoolOutcomes, PrintsTheTableAlignedOrAsTheExportedCsv)
{
    const std::string file = std::string(ZKR_EXAMPLES_DIR) + "/Two draws without replacement.zkr";
    const ToolRun plain = zkrtool({"outcomes", file});
    EXPECT_EQ(plain.code, 0) << plain.err;
    // Each column but the last is padded to its widest cell plus two spaces: "Blue, Blue" has 10
    // characters, so the second column starts after 12.
    EXPECT_EQ(plain.out, "Outcome     Probability  Decimal\n"
                         "Red, Red    5/14         0.357\n"
                         "Red, Blue   15/56        0.268\n"
                         "Blue, Red   15/56        0.268\n"
                         "Blue, Blue  3/28         0.107\n"
                         "Total       1            1\n");
    const ToolRun csv = zkrtool({"outcomes", file, "--csv"});
    EXPECT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out, outcomeCsv(outcomeTable(example("Two draws without replacement"))));
    // Missing or unknown arguments give ExitUsage, while a well-formed command whose file cannot
    // be read gives ExitFailed.
    EXPECT_EQ(zkrtool({"outcomes"}).code, zkrtool::ExitUsage);
    EXPECT_EQ(zkrtool({"outcomes", file, "--xml"}).code, zkrtool::ExitUsage);
    EXPECT_EQ(zkrtool({"outcomes", file + ".missing"}).code, zkrtool::ExitFailed);
}

TEST(ZkrtoolOutcomes, CountsOutOfNAddAColumnMarkedWhereNotWhole)
{
    const std::string file = std::string(ZKR_EXAMPLES_DIR) + "/Medical test.zkr";
    const ToolRun plain = zkrtool({"outcomes", file, "--counts", "1000"});
    EXPECT_EQ(plain.code, 0) << plain.err;
    // A count is N times the exact fraction: 1000 × 99/2000 is 49.5 and gets the star, while 1000
    // × 9/1000 is 9 and does not. With N at 10000 below, the same row is a whole 495.
    EXPECT_EQ(plain.out, "Outcome                    Probability  Decimal  Count\n"
                         "Disease, Test positive     9/1000       0.009    9\n"
                         "Disease, Test negative     1/1000       0.001    1\n"
                         "No disease, Test positive  99/2000      0.0495   49.5*\n"
                         "No disease, Test negative  1881/2000    0.94     940.5*\n"
                         "Total                      1            1        1000\n");
    const ToolRun csv = zkrtool({"outcomes", file, "--counts", "10000", "--csv"});
    EXPECT_EQ(csv.code, 0);
    const std::vector<std::vector<std::string>> rows = readCsv(csv.out);
    // An ASSERT, because rows[5] is read below: a header, four outcomes and the total.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Outcome", "Probability", "Decimal", "Count"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"No disease, Test positive", "99/2000", "0.0495", "495"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"Total", "1", "1", "10000"}));
    // Zero, one more than the largest N, trailing letters, a negative number and an empty value
    // are all refused as usage errors.
    for (const char *bad : {"0", "1000000001", "12x", "-5", ""})
        EXPECT_EQ(zkrtool({"outcomes", file, "--counts", bad}).code, zkrtool::ExitUsage) << bad;
    EXPECT_EQ(zkrtool({"outcomes", file, "--counts"}).code, zkrtool::ExitUsage);
    EXPECT_EQ(zkrtool({"outcomes", file, "--counts", "10", "--event", "Disease"}).code, zkrtool::ExitUsage);
}

TEST(ZkrtoolCheckSums, ReportsEachGroupThatIsOffAndFails)
{
    const fs::path folder = fs::path(test::sandboxFolder()) / "check-sums";
    fs::create_directories(folder);
    DiagramDocument document = example("Medical test");
    // The good file has to be saved before the two values are changed, since both files come from
    // the same document.
    const std::string good = (folder / "good.zkr").string();
    ASSERT_FALSE(saveDiagramFile(good, document, {15, 15}));
    document.node(4).value = "0";     // Disease: 0.9 and 0
    document.node(6).value = "0.9";   // No disease: 0.05 and 0.9
    const std::string bad = (folder / "bad.zkr").string();
    ASSERT_FALSE(saveDiagramFile(bad, document, {15, 15}));

    const ToolRun pass = zkrtool({"check", "--sums", good});
    EXPECT_EQ(pass.code, 0);
    EXPECT_EQ(pass.out, "OK\n");
    const ToolRun fail = zkrtool({"check", "--sums", bad});
    EXPECT_EQ(fail.code, zkrtool::ExitFailed);
    // The sums are exact: 0.05 + 0.9 is 19/20. The first level, 0.01 and 0.99, adds up to 1 and is
    // not mentioned.
    EXPECT_EQ(fail.out, "Branches from Disease add up to 9/10, not 1\n"
                        "Branches from No disease add up to 19/20, not 1\n");
    // Without --sums the file is only read.
    EXPECT_EQ(zkrtool({"check", bad}).out, "OK\n");
    EXPECT_EQ(zkrtool({"check", "--sum", bad}).code, zkrtool::ExitUsage);
}

}  // namespace
}  // namespace zkr
