// The counts below the nodes follow a typed probability by computing only what lies below it.
#include "core/render/count_labels.h"

#include "model_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zkr {
namespace {

DiagramDocument unevenTree()
{
    // Groups of two and three, a leaf above the deepest level (node 3, continued by a dummy).
    DiagramDocument document = testing::table("0 0 0 1 1 2 2 2 3d 4 5 6 7 8 9d");
    for (DiagramNode &node : document.nodes) {
        if (!node.dummy)
            node.value = "0.5";
    }
    return document;
}

RenderOptions outOf(long long n)
{
    RenderOptions options;
    options.countsOutOf = n;
    return options;
}

// Keys typed one at a time into random branches, as decimals and fractions: after each the
// renewed labels are those of the whole document, and every label that changed was named.
TEST(CountLabelsRenew, EqualsTheLabelsOfTheWholeDocumentAfterEachKey)
{
    DiagramDocument document = unevenTree();
    const RenderOptions options = outOf(1000);
    CountLabels labels(document, options);
    const std::vector<std::string> values = {"", "0.25", "1", "abc", "0.3", "2", "1/3", ".5", "0.125"};
    std::mt19937 random(31);
    for (int step = 0; step < 300; ++step) {
        const int node = 1 + int(random() % unsigned(document.nodeCount()));
        DiagramNode &edited = document.node(node);
        const std::string value = values[random() % values.size()];
        const std::size_t slash = value.find('/');
        edited.kind = slash == std::string::npos ? ProbabilityKind::Decimal : ProbabilityKind::Fraction;
        edited.value = value.substr(0, slash);
        edited.denominator = slash == std::string::npos ? std::string() : value.substr(slash + 1);
        const CountLabels before = labels;
        const auto changed = labels.renew(document, options, {node});
        const std::string where = "step " + std::to_string(step) + " node " + std::to_string(node);
        ASSERT_TRUE(changed) << where;
        const CountLabels fresh(document, options);
        for (int i = 0; i <= document.nodeCount(); ++i) {
            EXPECT_EQ(labels.text(i), fresh.text(i)) << where << " at " << i;
            EXPECT_EQ(labels.tip(i), fresh.tip(i)) << where << " at " << i;
            const bool differs = before.text(i) != fresh.text(i) || before.tip(i) != fresh.tip(i);
            const bool named = std::find(changed->begin(), changed->end(), i) != changed->end();
            EXPECT_EQ(named, differs) << where << " at " << i;
        }
    }
}

TEST(CountLabelsRenew, AsksForNewLabelsWhereItCannotFollow)
{
    DiagramDocument document = unevenTree();
    RenderOptions frequency;
    frequency.frequencyCounts = true;
    CountLabels frequencyLabels(document, frequency);
    EXPECT_FALSE(frequencyLabels.renew(document, frequency, {1})) << "a frequency tree";
    CountLabels labels(document, outOf(1000));
    EXPECT_FALSE(labels.renew(document, outOf(100), {1})) << "another N";
    document.nodes.pop_back();
    EXPECT_FALSE(labels.renew(document, outOf(1000), {1})) << "another table";
}

}  // namespace
}  // namespace zkr
