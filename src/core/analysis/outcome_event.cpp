/*
 * Builds events as lists of leaf indices, either from a caption met along the path or by combining
 * other events. The selections all end in leavesWhere, which filters the document's real leaves
 * with a test, so results come in tree order without repeats. The set operations first turn their
 * inputs into flags per node, which makes the order of the input irrelevant. Caption searches
 * share matches, so they agree on what counts as a hit.
 */
#include "core/analysis/outcome_event.h"

#include "core/model/outcome_table.h"
#include "core/model/tree_shape.h"

#include <algorithm>

namespace zkr {

namespace {

// A membership flag per node index, the root included.
std::vector<char> flagsOf(const DiagramDocument &document, const OutcomeEvent &event)
{
    std::vector<char> flags(static_cast<std::size_t>(document.nodeCount()) + 1, 0);
    for (int leaf : event) {
        // Indices outside the document are dropped, and a repeated leaf just sets the same flag
        // again.
        if (leaf >= 0 && leaf <= document.nodeCount())
            flags[static_cast<std::size_t>(leaf)] = 1;
    }
    return flags;
}

// An index that is the root, an inner node or a dummy never reaches the result, even if an input
// event holds it.
template <typename Keep>
OutcomeEvent leavesWhere(const DiagramDocument &document, Keep keep)
{
    OutcomeEvent event;
    for (int leaf : realLeaves(document)) {
        if (keep(leaf))
            event.push_back(leaf);
    }
    return event;
}

bool matches(const DiagramDocument &document, const TreeShape &shape, int node, const CaptionChoice &choice)
{
    const DiagramNode &n = document.node(node);
    // Dummy nodes never match, even with an equal caption. Level 0 skips the depth test.
    return !n.dummy && n.caption == choice.caption &&
           (choice.level == 0 || shape.depth[static_cast<std::size_t>(node)] == choice.level);
}

}  // namespace

OutcomeEvent outcomesThrough(const DiagramDocument &document, const CaptionChoice &choice)
{
    const TreeShape shape(document);
    // Marked from the top down: a node is on a matching path when it or its parent is.
    std::vector<char> through(static_cast<std::size_t>(document.nodeCount()) + 1, 0);
    for (int node : shape.order) {
        const auto i = static_cast<std::size_t>(node);
        // This relies on the order visiting a parent before its children. The entry of the root
        // stays 0, so a top-level node is marked only by its own caption.
        through[i] = through[static_cast<std::size_t>(shape.parent[i])] ||
                     matches(document, shape, node, choice);
    }
    return leavesWhere(document, [&](int leaf) { return through[static_cast<std::size_t>(leaf)] != 0; });
}

bool captionInTree(const DiagramDocument &document, const CaptionChoice &choice)
{
    const TreeShape shape(document);
    for (int node = 1; node <= document.nodeCount(); ++node) {
        if (matches(document, shape, node, choice))
            return true;
    }
    return false;
}

std::vector<std::string> captionsOf(const DiagramDocument &document, int level)
{
    const TreeShape shape(document);
    std::vector<std::string> captions;
    for (int node : shape.order) {
        const DiagramNode &n = document.node(node);
        if (n.dummy || (level != 0 && shape.depth[static_cast<std::size_t>(node)] != level))
            continue;
        // The linear search keeps captions in the order they are first met, which a sorted set
        // would lose.
        if (std::find(captions.begin(), captions.end(), n.caption) == captions.end())
            captions.push_back(n.caption);
    }
    return captions;
}

int realDepth(const DiagramDocument &document)
{
    const TreeShape shape(document);
    int depth = 0;
    for (int node = 1; node <= document.nodeCount(); ++node) {
        // Takes the greatest depth among real nodes, so dummies further down do not add to it; a
        // tree without real nodes gives 0.
        if (!document.node(node).dummy)
            depth = std::max(depth, shape.depth[static_cast<std::size_t>(node)]);
    }
    return depth;
}

OutcomeEvent unionOf(const DiagramDocument &document, const OutcomeEvent &a, const OutcomeEvent &b)
{
    const std::vector<char> inA = flagsOf(document, a);
    const std::vector<char> inB = flagsOf(document, b);
    // With real leaves 3, 4, 5 in tree order, {5, 3} and {4} give {3, 4, 5}.
    return leavesWhere(document, [&](int leaf) {
        const auto i = static_cast<std::size_t>(leaf);
        return inA[i] || inB[i];
    });
}

OutcomeEvent intersectionOf(const DiagramDocument &document, const OutcomeEvent &a, const OutcomeEvent &b)
{
    const std::vector<char> inA = flagsOf(document, a);
    const std::vector<char> inB = flagsOf(document, b);
    // With the same leaves, {5, 3} and {3, 4} leave {3}; events without a common leaf give an
    // empty one.
    return leavesWhere(document, [&](int leaf) {
        const auto i = static_cast<std::size_t>(leaf);
        return inA[i] && inB[i];
    });
}

OutcomeEvent complementOf(const DiagramDocument &document, const OutcomeEvent &a)
{
    const std::vector<char> inA = flagsOf(document, a);
    // The complement is taken within the real leaves, so that of an empty event is all of them.
    return leavesWhere(document, [&](int leaf) { return !inA[static_cast<std::size_t>(leaf)]; });
}

}  // namespace zkr
