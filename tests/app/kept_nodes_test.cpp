// Matching the nodes a change kept, and carrying their values to their new indices.
#include "app/outcomes/kept_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zkr {
namespace {

// Parents by index (index 0 the root, its own entry unused) and a text per node.
struct Table {
    std::vector<int> parents;
    std::vector<std::string> texts;
};

std::vector<int> match(const Table &before, const Table &after)
{
    return keptNodes(ChildLists(before.parents), ChildLists(after.parents), [&](int was, int is) {
        return before.texts[static_cast<std::size_t>(was)] == after.texts[static_cast<std::size_t>(is)];
    });
}

TEST(KeptNodes, MatchesTheSiblingsBeforeAndAfterWhatCameOrWentAndTheirSubtrees)
{
    // Root with a, b, c; b has children x, y.
    const Table tree{{0, 0, 0, 0, 2, 2}, {"", "a", "b", "c", "x", "y"}};
    struct Case {
        const char *what;
        Table after;
        std::vector<int> kept;
    } const cases[] = {
        {"the same", tree, {0, 1, 2, 3, 4, 5}},
        {"a sibling between a and b", {{0, 0, 0, 0, 0, 3, 3}, {"", "a", "n", "b", "c", "x", "y"}}, {0, 1, -1, 2, 3, 4, 5}},
        {"b gone with its subtree", {{0, 0, 0}, {"", "a", "c"}}, {0, 1, 3}},
        {"b's text changed: its subtree is new too", {{0, 0, 0, 0, 2, 2}, {"", "a", "B", "c", "x", "y"}},
         {0, 1, -1, 3, -1, -1}},
        {"a child more below b", {{0, 0, 0, 0, 2, 2, 2}, {"", "a", "b", "c", "x", "y", "z"}}, {0, 1, 2, 3, 4, 5, -1}},
        {"the first child first", {{0, 0, 0, 0, 0, 3, 3}, {"", "n", "a", "b", "c", "x", "y"}}, {0, -1, 1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(match(tree, c.after), c.kept) << c.what;
}

TEST(KeptNodes, NothingOfAnEmptyTableBefore)
{
    EXPECT_EQ(match(Table{}, Table{{0, 0}, {"", "a"}}), (std::vector<int>{-1, -1}));
}

// Random partial maps, in order (as tree operations give them) and shuffled: every kept value
// lands at its new index.
TEST(CarryKept, MovesEveryKeptValueToItsNewIndex)
{
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        const std::size_t before = random() % 40;
        const std::size_t after = random() % 40;
        std::vector<std::string> values;
        for (std::size_t i = 0; i < before; ++i)
            values.push_back("value " + std::to_string(i) + " long enough to be on the heap");
        // Choose which old indices stay and where: increasing, or shuffled every fourth round.
        std::vector<int> olds(before);
        for (std::size_t i = 0; i < before; ++i)
            olds[i] = int(i);
        std::shuffle(olds.begin(), olds.end(), random);
        olds.resize(std::min<std::size_t>(random() % (before + 1), after));
        if (round % 4)
            std::sort(olds.begin(), olds.end());
        std::vector<int> places(after);
        for (std::size_t i = 0; i < after; ++i)
            places[i] = int(i);
        std::shuffle(places.begin(), places.end(), random);
        places.resize(olds.size());
        std::sort(places.begin(), places.end());
        std::vector<int> kept(after, -1);
        for (std::size_t k = 0; k < olds.size(); ++k)
            kept[static_cast<std::size_t>(places[k])] = olds[k];

        const std::vector<std::string> original = values;
        carryKept(values, kept);
        ASSERT_EQ(values.size(), after) << "round " << round;
        for (std::size_t i = 0; i < after; ++i) {
            if (kept[i] >= 0)
                EXPECT_EQ(values[i], original[static_cast<std::size_t>(kept[i])]) << "round " << round << " at " << i;
        }
    }
}

}  // namespace
}  // namespace zkr
