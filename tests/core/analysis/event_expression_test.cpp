// Events written as captions with and, or, not: parsing, writing back and the outcomes chosen.

#include "analysis_fixtures.h"
#include "core/analysis/event_expression.h"
#include "core/model/outcome_table.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using testing::example;

struct WrittenCase {
    const char *text;
    const char *canonical;  // expressionText of the parse
};

class WrittenExpressions : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenExpressions, ParseAndWriteBackAsTheSameExpression)
{
    const ParsedExpression parsed = parseEventExpression(GetParam().text);
    ASSERT_TRUE(parsed.expression) << parsed.error.english();
    const std::string canonical = expressionText(*parsed.expression);
    EXPECT_EQ(canonical, GetParam().canonical);
    // Parsing the canonical text again must reproduce it exactly, which shows that writing loses
    // no grouping or quoting the parser needs.
    const ParsedExpression again = parseEventExpression(canonical);
    ASSERT_TRUE(again.expression) << again.error.english();
    EXPECT_EQ(expressionText(*again.expression), canonical);
}

// Unquoted captions have their blanks collapsed, quoted ones keep them. "and" binds tighter than
// "or", so "a or b and c" needs no parentheses, while the written grouping in "a and (b and c)"
// survives. Quotes are written where the bare text would read differently, as in a caption
// containing "and", and they are double unless the caption itself contains double quotes.
// Operators are lower case, which makes "Not late" a plain caption.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenExpressions,
    ::testing::Values(WrittenCase{"Disease", "Disease"},
                      WrittenCase{"  Test   positive ", "Test positive"},
                      WrittenCase{"Disease and Test positive", "Disease and Test positive"},
                      WrittenCase{"a or b and c", "a or b and c"},
                      WrittenCase{"(a or b) and c", "(a or b) and c"},
                      WrittenCase{"a and (b and c)", "a and (b and c)"},
                      WrittenCase{"not not a", "not not a"},
                      WrittenCase{"not (Heads@1 or Heads@2)", "not (Heads@1 or Heads@2)"},
                      WrittenCase{"'Rock and roll'@2", "\"Rock and roll\"@2"},
                      WrittenCase{"\"two  blanks\"", "\"two  blanks\""},
                      WrittenCase{"'say \"hi\"'", "'say \"hi\"'"},
                      WrittenCase{"Not late", "Not late"},
                      WrittenCase{"''", "\"\""}));

// The messages are compared word for word, so rewording one in the parser means changing it here.
// Empty text and a dangling "and" share a message because both end where a caption is due.
TEST(EventExpression, ExplainsWhatIsWrong)
{
    const std::vector<std::pair<const char *, const char *>> cases{
        {"", "a caption is missing at the end"},
        {"Disease and", "a caption is missing at the end"},
        {"and Disease", "a caption is missing before \"and\""},
        {"(Disease", "a parenthesis is not closed"},
        {"Disease)", "unexpected \")\""},
        {"'Disease", "a quote ' is not closed"},
        {"Heads@", "\"@\" must be followed by a level number (1 is the top level)"},
        {"Heads@0", "levels are counted from 1 (the top level)"},
        {"Heads@1@2", "unexpected \"2\""},
    };
    for (const auto &[text, error] : cases) {
        const ParsedExpression parsed = parseEventExpression(text);
        EXPECT_FALSE(parsed.expression) << text;
        EXPECT_EQ(parsed.error.english(), error) << text;
    }
    // Three hundred nested parentheses must end in some error rather than exhaust the stack; the
    // wording is left open.
    EXPECT_NE(parseEventExpression(std::string(300, '(') + "a" + std::string(300, ')')).error.english(), "");
    // The loop adds 1200 captions to the first, making 1201, which is above the limit of 1000
    // although nothing is nested.
    std::string chain = "a";
    for (int i = 0; i < 1200; ++i)
        chain += " or a";
    EXPECT_EQ(parseEventExpression(chain).error.english(), "the expression names more than 1000 captions");
}

// The leaves chosen, as their rows' paths.
std::vector<std::string> chosenPaths(const DiagramDocument &document, const std::string &text)
{
    const ParsedExpression parsed = parseEventExpression(text);
    EXPECT_TRUE(parsed.expression) << parsed.error.english();
    const OutcomeTable table = outcomeTable(document);
    std::vector<std::string> paths;
    // Paths come out in the order in which evaluate returns the leaves, and the expected lists
    // below depend on that order.
    for (int leaf : evaluate(document, *parsed.expression)) {
        for (const Outcome &row : table.rows) {
            if (row.leaf == leaf)
                paths.push_back(row.path);
        }
    }
    return paths;
}

TEST(EventExpression, ChoosesTheOutcomesWhosePathsPassTheCaptions)
{
    const DiagramDocument coin = example("Coin tossed three times");
    EXPECT_EQ(chosenPaths(coin, "not (Heads@1 or Heads@2 or Heads@3)"),
              std::vector<std::string>{"Tails, Tails, Tails"});
    // Three tosses give 2 × 2 × 2 = 8 outcomes, and all but "Tails, Tails, Tails" pass a Heads. A
    // caption without a level matches at any level, and a path with several Heads is still chosen
    // once.
    EXPECT_EQ(chosenPaths(coin, "Heads").size(), 7u);  // at least one head
    EXPECT_EQ(chosenPaths(coin, "Heads@2 and Tails@3"),
              (std::vector<std::string>{"Heads, Heads, Tails", "Tails, Heads, Tails"}));

    const DiagramDocument medical = example("Medical test");
    EXPECT_EQ(chosenPaths(medical, "Disease and Test positive"), std::vector<std::string>{"Disease, Test positive"});
    EXPECT_EQ(chosenPaths(medical, "Test positive"),
              (std::vector<std::string>{"Disease, Test positive", "No disease, Test positive"}));
    // Exact captions only: no prefix, no other case.
    EXPECT_TRUE(chosenPaths(medical, "Test").empty());
    EXPECT_TRUE(chosenPaths(medical, "disease").empty());
    // "Disease" stands at level 1, so asking for it at level 2 parses well and chooses nothing.
    EXPECT_TRUE(chosenPaths(medical, "Disease@2").empty());

    EXPECT_TRUE(captionInTree(medical, {"Test positive", 2}));
    EXPECT_FALSE(captionInTree(medical, {"Test positive", 1}));
    // "Test positive" and "Test negative" occur under both first-level branches but are listed
    // once each, with the top level first.
    EXPECT_EQ(captionsOf(medical), (std::vector<std::string>{"Disease", "No disease", "Test positive", "Test negative"}));
    EXPECT_EQ(captionsOf(medical, 1), (std::vector<std::string>{"Disease", "No disease"}));
}

}  // namespace
}  // namespace zkr
