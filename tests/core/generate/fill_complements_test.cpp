// Fill Complements on one group at a time, and on a tree of several groups.

#include "model_testing.h"

#include "core/generate/fill_complements.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using testing::table;

// A probability written the way the editors show it: "1/3" for a fraction, "0.3" for a decimal,
// "" for an empty one.
void write(DiagramNode &node, const std::string &text)
{
    const std::size_t slash = text.find('/');
    node.kind = slash == std::string::npos ? ProbabilityKind::Decimal : ProbabilityKind::Fraction;
    node.value = text.substr(0, slash);
    node.denominator = slash == std::string::npos ? "" : text.substr(slash + 1);
}

std::string read(const DiagramNode &node)
{
    return node.kind == ProbabilityKind::Fraction ? node.value + "/" + node.denominator : node.value;
}

// One group of top-level branches below the root, filled.
std::vector<std::string> filled(const std::vector<std::string> &group, ComplementReport &report)
{
    std::string parents;
    for (std::size_t i = 0; i < group.size(); ++i)
        parents += "0 ";
    for (std::size_t i = 0; i < group.size(); ++i)
        parents += std::to_string(i + 1) + "d ";
    for (std::size_t i = 0; i < group.size(); ++i)
        parents += std::to_string(group.size() + i + 1) + "d ";
    DiagramDocument document = table(parents);
    for (std::size_t i = 0; i < group.size(); ++i)
        write(document.node(static_cast<int>(i) + 1), group[i]);
    const DiagramDocument before = document;
    DocumentWriter writer(document);
    report = fillComplements(writer);
    std::vector<std::string> after;
    for (std::size_t i = 0; i < group.size(); ++i)
        after.push_back(read(document.node(static_cast<int>(i) + 1)));
    // Nothing but the probabilities of the group's first level changes.
    for (std::size_t i = group.size(); i < document.nodes.size(); ++i)
        EXPECT_EQ(document.nodes[i], before.nodes[i]);
    return after;
}

TEST(FillComplements, OneGroupAtATime)
{
    const struct {
        std::vector<std::string> group;
        std::vector<std::string> after;
        int filled;
        int overOne;
    } cases[] = {
        {{"0.3", ""}, {"0.3", "0.7"}, 1, 0},
        {{"1/3", "1/3", ""}, {"1/3", "1/3", "1/3"}, 1, 0},
        {{"0.7", "0.5", ""}, {"0.7", "0.5", ""}, 0, 1},
        {{"", ""}, {"", ""}, 0, 0},
        {{"", "0.25", "0.125"}, {"0.625", "0.25", "0.125"}, 1, 0},
        {{"2/6", "1/6", ""}, {"2/6", "1/6", "3/6"}, 1, 0},  // the shared denominator kept
        {{"1/4", "1/6", ""}, {"1/4", "1/6", "7/12"}, 1, 0},
        {{"0.5", "1/4", ""}, {"0.5", "1/4", "1/4"}, 1, 0},  // a fraction once any other is one
        {{"0.5", "0.5", ""}, {"0.5", "0.5", "0"}, 1, 0},
        {{"p", ""}, {"p", ""}, 0, 0},                        // a text, not a number
        {{"0.3x", ""}, {"0.3x", ""}, 0, 0},
        {{"1/0", ""}, {"1/0", ""}, 0, 0},
        {{""}, {"1"}, 1, 0},                                 // an only branch is certain
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.group));
        ComplementReport report;
        EXPECT_EQ(filled(c.group, report), c.after);
        EXPECT_EQ(report.filled, c.filled);
        EXPECT_EQ(report.overOne, c.overOne);
    }
}

TEST(FillComplements, FillsEveryGroupOfATreeAndSkipsDummyNodes)
{
    // Root: A, B; below A: two branches; below B: three; then dummies.
    DiagramDocument document = table("0 0 1 1 2 2 2 3d 4d 5d 6d 7d");
    write(document.node(1), "0.4");
    write(document.node(3), "1/3");
    write(document.node(5), "0.7");
    write(document.node(6), "0.5");
    DocumentWriter writer(document);
    const ComplementReport report = fillComplements(writer);
    EXPECT_EQ(read(document.node(2)), "0.6");
    EXPECT_EQ(read(document.node(4)), "2/3");
    EXPECT_EQ(read(document.node(7)), "");
    EXPECT_EQ(read(document.node(8)), "");  // a dummy node is no branch
    EXPECT_EQ(report.filled, 2);
    EXPECT_EQ(report.overOne, 1);
    EXPECT_EQ(complementMessage(report).english(),
              "Filled 2 complements; 1 group left empty: the other branches add up to more than 1");
    EXPECT_EQ(complementMessage({1, 0}).english(), "Filled 1 complement");
    EXPECT_EQ(complementMessage({0, 2}).english(),
              "No complement to fill; 2 groups left empty: the other branches add up to more than 1");
}

}  // namespace
}  // namespace zkr
