#include "core/model/default_document.h"
#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"

#include <algorithm>
#include <utility>
#include <vector>

// Grafting works on the tree as nested lists of children and writes the table again level by
// level: a table in level order comes out in the same order, with the new nodes in their
// places, so only the new nodes and their dummy chains are new entries.

namespace zkr {

namespace {

constexpr int kLevelFloor = 3;  // the tree keeps at least this many levels

// One node of the tree being built: a node of the old table, a branch node or a new dummy.
struct Item {
    int old = 0;                        // the old index, 0 for a new node (and the root)
    const BranchNode *source = nullptr;  // a branch node
    std::vector<int> kids;               // indices into the items
};

bool validGrafts(const DiagramDocument &document, const std::vector<Graft> &grafts)
{
    for (const Graft &graft : grafts) {
        if (graft.parent < 0 || graft.parent > document.nodeCount() || !isWellFormed(graft.branch))
            return false;
        if (graft.parent > 0 && document.node(graft.parent).dummy)
            return false;
    }
    return !grafts.empty();
}

}  // namespace

bool TreeEditor::graftBranchesNow(const std::vector<Graft> &grafts)
{
    if (!validGrafts(m_document, grafts))
        return false;
    const int count = m_document.nodeCount();
    const std::vector<int> parents = allParents(m_document);
    const std::vector<int> depths = depthsOf(parents);
    std::vector<Item> items(static_cast<std::size_t>(count) + 1);
    for (int i = 1; i <= count; ++i)
        items[static_cast<std::size_t>(i)].old = i;
    for (const int i : parentFirstOrder(parents))
        items[static_cast<std::size_t>(parents[static_cast<std::size_t>(i)])].kids.push_back(i);

    int deepest = kLevelFloor;
    for (int i = 1; i <= count; ++i)
        deepest = std::max(deepest, depths[static_cast<std::size_t>(i)]);
    for (const Graft &graft : grafts) {
        std::vector<int> &kids = items[static_cast<std::size_t>(graft.parent)].kids;
        // A dummy child only held the parent's place at the next level: the branch takes it.
        if (kids.size() == 1 && m_document.node(kids.front()).dummy)
            kids.clear();
        const int base = depths[static_cast<std::size_t>(graft.parent)];
        deepest = std::max(deepest, base + branchHeight(graft.branch));
        std::vector<int> above{graft.parent};  // the item at each depth of the branch so far
        for (const BranchNode &node : graft.branch) {
            above.resize(static_cast<std::size_t>(node.depth) + 1);
            const int at = static_cast<int>(items.size());
            items[static_cast<std::size_t>(above.back())].kids.push_back(at);
            items.push_back({0, &node, {}});
            above.push_back(at);
        }
    }

    // Level by level from the root; a node above the deepest level without children gets a
    // dummy child. More nodes than the table may hold refuses before the document changes.
    std::vector<DiagramNode> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    struct Place {
        int item;  // -1 for a new dummy
        int index;  // in the new table, 0 for the root
        int depth;
    };
    std::vector<Place> level{{0, 0, 0}};
    while (!level.empty()) {
        std::vector<Place> next;
        for (const Place &place : level) {
            if (place.depth >= deepest)
                continue;
            const std::vector<int> *kids =
                place.item >= 0 ? &items[static_cast<std::size_t>(place.item)].kids : nullptr;
            if (!kids || kids->empty()) {
                nodes.push_back(newNode(place.index, true));
                next.push_back({-1, static_cast<int>(nodes.size()), place.depth + 1});
            }
            for (std::size_t k = 0; kids && k < kids->size(); ++k) {
                const Item &item = items[static_cast<std::size_t>((*kids)[k])];
                DiagramNode node;
                if (item.old > 0) {
                    node = m_document.node(item.old);
                } else {
                    node.caption = item.source->caption;
                    node.value = item.source->value;
                    node.denominator = item.source->denominator;
                    node.kind = item.source->kind;
                }
                node.parent = place.index;
                nodes.push_back(std::move(node));
                next.push_back({(*kids)[k], static_cast<int>(nodes.size()), place.depth + 1});
            }
            if (static_cast<int>(nodes.size()) > kMaxNodes) {
                refuse("graftBranches");
                return false;
            }
        }
        level = std::move(next);
    }
    m_outcome.marksUnsaved = true;
    m_document.nodes = std::move(nodes);
    return true;
}

}  // namespace zkr
