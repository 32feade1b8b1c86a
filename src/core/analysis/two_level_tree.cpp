/*
 * Reads a tree of depth two into a matrix of joint probabilities, with a row for each top-level
 * branch and a column for each distinct caption below them. One pass checks and collects the
 * top-level branches, the next assigns columns and remembers which node belongs in which cell. The
 * matrix is filled last, since its width is known only when every group has been seen. The first
 * problem met ends the reading with a sentence that names it.
 */
#include "core/analysis/two_level_tree.h"

#include "core/analysis/outcome_event.h"
#include "core/model/real_children.h"

#include <algorithm>

namespace zkr {

namespace {

// Spaces and tabs alone count as no caption, and so does the empty string, in which the search
// finds nothing.
bool blank(const std::string &caption)
{
    return caption.find_first_not_of(" \t") == std::string::npos;
}

TwoLevelRefusal refusal(const char *pattern, std::vector<std::string> values = {})
{
    return TwoLevelRefusal{{pattern, std::move(values)}};
}

}  // namespace

TwoLevelReading readTwoLevelTree(const DiagramDocument &document)
{
    const int depth = realDepth(document);
    if (depth != 2) {
        return refusal(ZKR_TEXT("zkr::Sentence", "This needs a tree of exactly two levels of branches; this one has %1."),
                       {std::to_string(depth)});
    }
    const RealChildren children(document);
    const std::vector<ExactValue> products = exactPathProbabilities(document);
    TwoLevelTree tree;
    // Node 0 is the root, so 0 can also mark the end of a row of siblings.
    for (int first = children.first(0); first != 0; first = children.next(first)) {
        const DiagramNode &node = document.node(first);
        if (blank(node.caption))
            return refusal(ZKR_TEXT("zkr::Sentence", "A top-level branch has no caption; every event needs a name."));
        // Captions are compared exactly: "A" and "a" are two events.
        if (std::find(tree.firstCaptions.begin(), tree.firstCaptions.end(), node.caption) !=
            tree.firstCaptions.end())
            return refusal(ZKR_TEXT("zkr::Sentence", "The caption \"%1\" stands twice on the first level."), {node.caption});
        // The depth of 2 may come from another branch, so each top-level branch is checked for
        // children of its own.
        if (children.first(first) == 0)
            return refusal(ZKR_TEXT("zkr::Sentence", "\"%1\" has no branches below it; every path needs two levels."),
                           {node.caption});
        // The three lists grow together: index i means the same branch in each, and later the same
        // row of the matrix.
        tree.firstNodes.push_back(first);
        tree.firstCaptions.push_back(node.caption);
        tree.firstFactors.push_back(exactBranchFactor(node));
    }
    // The second level's captions, the columns, in order of first appearance.
    std::vector<std::vector<std::pair<std::size_t, int>>> cells(tree.firstNodes.size());
    for (std::size_t i = 0; i < tree.firstNodes.size(); ++i) {
        for (int second = children.first(tree.firstNodes[i]); second != 0; second = children.next(second)) {
            const std::string &caption = document.node(second).caption;
            if (blank(caption))
                return refusal(ZKR_TEXT("zkr::Sentence", "A branch below \"%1\" has no caption; every event needs a name."),
                               {tree.firstCaptions[i]});
            // For example, groups (A, B) and (C, A) give the columns A, B, C, and the second group
            // takes columns 2 and 0.
            auto column = std::find(tree.secondCaptions.begin(), tree.secondCaptions.end(), caption);
            if (column == tree.secondCaptions.end()) {
                tree.secondCaptions.push_back(caption);
                // push_back invalidates the old end iterator, so the position is taken afresh.
                column = tree.secondCaptions.end() - 1;
            }
            const auto j = static_cast<std::size_t>(column - tree.secondCaptions.begin());
            // Two equal captions in one group would share a cell, and the later path would
            // overwrite the earlier one.
            for (const auto &[taken, node] : cells[i]) {
                if (taken == j)
                    return refusal(ZKR_TEXT("zkr::Sentence", "The caption \"%1\" stands twice below \"%2\"."),
                                   {caption, tree.firstCaptions[i]});
            }
            cells[i].emplace_back(j, second);
        }
    }
    // Real nodes of both levels are tested, so the sums and quotients later made from the joints
    // start from exact values.
    for (int node = 1; node <= document.nodeCount(); ++node) {
        if (!document.node(node).dummy && !products[static_cast<std::size_t>(node)].isExact())
            return refusal(ZKR_TEXT("zkr::Sentence", "The probability of \"%1\" cannot be read exactly."),
                           {document.node(node).caption});
    }
    const std::size_t columns = tree.secondCaptions.size();
    // Both matrices are full rectangles before the filling, so a reader may index a cell that has
    // no path.
    tree.pathNode.assign(tree.firstNodes.size(), std::vector<int>(columns, 0));
    tree.joint.assign(tree.firstNodes.size(), std::vector<ExactValue>(columns));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (const auto &[j, node] : cells[i]) {
            tree.pathNode[i][j] = node;
            tree.joint[i][j] = products[static_cast<std::size_t>(node)];
        }
    }
    return tree;
}

}  // namespace zkr
