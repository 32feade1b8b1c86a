#include "core/model/tree_editor.h"

#include "core/model/default_document.h"
#include "core/model/node_headroom.h"
#include "core/model/tree_queries.h"
#include "core/model/tree_shape.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// How the operations are carried out.
//
// The operations are defined step by step: one node inserted at a time, each insertion moving the
// rest of the table; one node deleted at a time, recursively, with a trim of the trailing dummy
// levels after every node of a removed subtree. Done that way an insertion of a dummy chain or
// the removal of a large subtree costs time quadratic in the table's size, and the recursion
// follows the tree's depth. Here the operations compute the table that the steps produce and
// build it in one pass, on the tables where that is provably the same:
// - on a regular table (level order, and every node above the deepest level with a child: what
//   the operations themselves keep), an insertion below a node with children puts the new node
//   after the node's last child and each node of its dummy chain after the last child of the
//   chain's previous anchor; opening a new level appends one child per node of the deepest
//   level, in level order;
// - on a table in level order, a removal deletes the subtree (node with siblings) or keeps the
//   chain of last children as dummy nodes (only child), then trims once: an intermediate trim
//   deletes trailing levels that are all dummy nodes, which stay so and trailing, so the final
//   trim deletes them as well.
// Other tables (hand-edited files), and every insertion while debugMode is set (each step writes a
// debug snapshot of the table as it is then), go step by step, without recursion.

namespace zkr {

namespace {

constexpr const char *kInsertSameAsIndex = "ERROR! InsertPosition is same as index! ";
constexpr const char *kAddedAtLabel = "AddAt.";
constexpr int kLevelFloor = 3;  // the tree keeps at least this many levels

// All nodes of depth 1 first, then of depth 2 and so on, each level grouped by parent in the
// parents' order: exactly when the parents run from 0 upwards and each is an earlier node.
bool isLevelOrdered(const DiagramDocument &document)
{
    int previous = 0;
    for (int i = 1; i <= document.nodeCount(); ++i) {
        const int parent = document.node(i).parent;
        if (parent < previous || parent >= i)
            return false;
        previous = parent;
    }
    return true;
}

bool isRegular(const DiagramDocument &document, const TreeShape &shape)
{
    if (!isLevelOrdered(document))
        return false;
    for (int i = 0; i <= shape.nodeCount; ++i) {
        if (shape.depth[i] < shape.deepest && shape.childCount[i] == 0)
            return false;
    }
    return true;
}

std::vector<char> dummyFlags(const DiagramDocument &document)
{
    std::vector<char> dummy(static_cast<std::size_t>(document.nodeCount()) + 1, 0);
    for (int i = 1; i <= document.nodeCount(); ++i)
        dummy[i] = document.node(i).dummy ? 1 : 0;
    return dummy;
}

// The node and its descendants, wherever the table stores them: a hand-edited table may hold a
// child before its parent. Each node is marked once, so parent links in a circle end too.
std::vector<char> subtree(const TreeShape &shape, int index)
{
    std::vector<char> marked(static_cast<std::size_t>(shape.nodeCount) + 1, 0);
    std::vector<int> pending{index};
    marked[index] = 1;
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (int c = shape.firstChild[node]; c != 0; c = shape.nextSibling[c]) {
            if (!marked[c]) {
                marked[c] = 1;
                pending.push_back(c);
            }
        }
    }
    return marked;
}

// Marks the nodes that trimDummyLevels deletes from the table left by the nodes not yet marked
// (whose dummy flags are `dummy`). Returns whether its loop ran to the end, that is, whether no
// real node stopped it.
bool markTrim(const TreeShape &shape, const std::vector<char> &dummy, std::vector<char> &removed)
{
    int last = shape.nodeCount;
    while (last >= 1 && removed[last])
        --last;
    const int deepest = shape.depth[last];
    if (deepest <= kLevelFloor)
        return true;
    std::vector<int> realAt(static_cast<std::size_t>(deepest) + 1, 0);
    for (int i = 1; i <= shape.nodeCount; ++i) {
        if (!removed[i] && !dummy[i] && shape.depth[i] <= deepest)
            ++realAt[shape.depth[i]];
    }
    int keep = kLevelFloor;
    for (int d = deepest; d > kLevelFloor; --d) {
        if (realAt[d] > 0) {
            keep = d;
            break;
        }
    }
    if (keep < deepest) {
        // Deleting a level deletes the descendants of its nodes too, so everything below goes.
        for (int i = 1; i <= shape.nodeCount; ++i) {
            if (shape.depth[i] > keep)
                removed[i] = 1;
        }
    }
    return keep == kLevelFloor;
}

// Deletes the marked nodes in one pass, renumbering every parent reference as deleting them one
// by one does: a reference to a node of the table drops by the number of deleted nodes before
// it; a reference outside the table stays. When every node would go, node 1 stays as a dummy.
// Gives each old index its new one, 0 for a deleted node.
std::vector<int> eraseMarked(std::vector<DiagramNode> &nodes, std::vector<char> removed)
{
    const int count = static_cast<int>(nodes.size());
    bool emptied = count > 0;
    for (int i = 1; i <= count && emptied; ++i)
        emptied = removed[i] != 0;
    if (emptied) {
        removed[1] = 0;
        nodes[0].dummy = true;
    }
    std::vector<int> removedBefore(static_cast<std::size_t>(count) + 2, 0);
    for (int i = 1; i <= count; ++i)
        removedBefore[i + 1] = removedBefore[i] + (removed[i] ? 1 : 0);
    std::vector<int> newIndex(static_cast<std::size_t>(count) + 1, 0);
    for (int i = 1; i <= count; ++i)
        newIndex[i] = removed[i] ? 0 : i - removedBefore[i];
    if (removedBefore[count + 1] == 0)
        return newIndex;
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (removed[i])
            continue;
        DiagramNode &node = nodes[static_cast<std::size_t>(i - 1)];
        if (node.parent >= 1 && node.parent <= count)
            node.parent -= removedBefore[node.parent];
        if (kept != i - 1)
            nodes[static_cast<std::size_t>(kept)] = std::move(node);
        ++kept;
    }
    nodes.resize(static_cast<std::size_t>(kept));
    return newIndex;
}

// Deletes the trailing all-dummy levels. Returns whether the trim's loop ran to its end, and
// sets `trimmed` when it deleted anything.
bool trim(DiagramDocument &document, bool &trimmed, std::vector<int> *newIndex = nullptr)
{
    const TreeShape shape(document);
    std::vector<char> removed(static_cast<std::size_t>(shape.nodeCount) + 1, 0);
    const bool ranToEnd = markTrim(shape, dummyFlags(document), removed);
    trimmed = std::find(removed.begin(), removed.end(), 1) != removed.end();
    if (trimmed) {
        std::vector<int> mapping = eraseMarked(document.nodes, std::move(removed));
        if (newIndex)
            *newIndex = std::move(mapping);
    }
    return ranToEnd;
}

// Whether every removal from the table keeps at least kLevelFloor levels, so that no top-up
// follows it. On a regular table every path reaches the deepest level: a node with siblings
// leaves them reaching it, an only child leaves its chain of dummy nodes, and the trim stops at
// the floor.
bool keepsItsLevels(const DiagramDocument &document, const TreeShape &shape)
{
    return shape.deepest >= kLevelFloor && isRegular(document, shape);
}

// removeBranch on a table in level order, in one pass.
void removeBranchAtOnce(DiagramDocument &document, int index, const TreeShape &shape)
{
    std::vector<char> removed = subtree(shape, index);
    std::vector<char> dummy = dummyFlags(document);
    if (shape.childCount[shape.parent[index]] <= 1) {
        // An only child: of each node's children the last one stays, as a dummy node.
        for (int node = index; node != 0; node = shape.lastChild[node]) {
            removed[node] = 0;
            dummy[node] = 1;
            document.node(node).dummy = true;
        }
    }
    markTrim(shape, dummy, removed);
    eraseMarked(document.nodes, std::move(removed));
}

// removeBranch step by step, as the recursion goes, with an explicit stack. Each node on the
// stack is followed through the renumbering of the deletions below it; one that a trim has
// deleted meanwhile is done with (the recursion would go on with its old index).
void removeBranchStepwise(DiagramDocument &document, int index)
{
    struct Frame {
        int index;      // 0 once the node is gone
        int remaining;  // children still to remove
    };
    std::vector<Frame> frames{{index, children(document, index, 0)}};
    auto follow = [&](const std::vector<int> &newIndex) {
        for (Frame &frame : frames)
            frame.index = newIndex[frame.index];
    };
    while (!frames.empty()) {
        Frame &frame = frames.back();
        if (frame.index == 0) {
            frames.pop_back();
            continue;
        }
        if (frame.remaining > 0) {
            --frame.remaining;
            const int child = children(document, frame.index, 1);
            if (child > 0)
                frames.push_back({child, children(document, child, 0)});
            continue;
        }
        const int node = frame.index;
        frames.pop_back();
        if (siblings(document, node, 0) > 1)
            follow(eraseMarked(document.nodes, subtree(TreeShape(document), node)));
        else
            document.node(node).dummy = true;
        std::vector<int> newIndex;
        bool trimmed = false;
        trim(document, trimmed, &newIndex);
        if (trimmed)
            follow(newIndex);
    }
}

// With the table's shape when the caller has it.
void removeBranchIn(DiagramDocument &document, int index, const TreeShape *shape = nullptr)
{
    if (!isLevelOrdered(document))
        removeBranchStepwise(document, index);
    else if (shape)
        removeBranchAtOnce(document, index, *shape);
    else
        removeBranchAtOnce(document, index, TreeShape(document));
}

// The nodes after which an insertion below `parent` (which has children, in a regular table)
// puts the new node and its dummy chain: the parent's last child, that node's last child, and so
// on down to the deepest level.
std::vector<int> chainAnchors(const TreeShape &shape, int parent)
{
    std::vector<int> anchors;
    anchors.reserve(static_cast<std::size_t>(shape.deepest - shape.depth[parent]));
    for (int node = shape.lastChild[parent]; node != 0; node = shape.lastChild[node])
        anchors.push_back(node);
    return anchors;
}

// Inserts one new node directly after each anchor (increasing), the first a child of `parent`,
// each further one a child of the one before; renumbers all parents.
void insertChain(DiagramDocument &document, int parent, bool asDummy,
                 const std::vector<int> &anchors)
{
    const int count = document.nodeCount();
    std::vector<int> newIndex(static_cast<std::size_t>(count) + 1, 0);
    std::size_t next = 0;
    int shift = 0;
    for (int i = 1; i <= count; ++i) {
        newIndex[i] = i + shift;
        if (next < anchors.size() && anchors[next] == i) {
            ++shift;
            ++next;
        }
    }
    auto &nodes = document.nodes;
    reserveNodes(nodes, anchors.size());
    nodes.resize(nodes.size() + anchors.size());
    for (int i = count; i >= 1; --i) {
        DiagramNode &node = nodes[static_cast<std::size_t>(i - 1)];
        node.parent = newIndex[node.parent];
        if (newIndex[i] != i)
            nodes[static_cast<std::size_t>(newIndex[i] - 1)] = std::move(node);
    }
    int above = newIndex[parent];
    for (std::size_t j = 0; j < anchors.size(); ++j) {
        const int at = newIndex[anchors[j]] + 1;
        nodes[static_cast<std::size_t>(at - 1)] = newNode(above, j == 0 ? asDummy : true);
        above = at;
    }
}

// The frontier of growFrontier: the deepest level that holds a real node, 0 when none does.
int frontierDepth(const DiagramDocument &document, const TreeShape &shape)
{
    int frontier = 0;
    for (int i = 1; i <= shape.nodeCount; ++i) {
        if (!document.node(i).dummy)
            frontier = std::max(frontier, shape.depth[i]);
    }
    return frontier;
}

// The real nodes of the frontier in table order; the root alone for frontier 0.
std::vector<int> frontierNodes(const DiagramDocument &document, const TreeShape &shape, int frontier)
{
    if (frontier == 0)
        return {0};
    std::vector<int> nodes;
    for (int i = 1; i <= shape.nodeCount; ++i) {
        if (shape.depth[i] == frontier && !document.node(i).dummy)
            nodes.push_back(i);
    }
    return nodes;
}

// Below the frontier of a regular table every node is a dummy; when each of them and each node
// of the frontier has one child only (as the operations keep it), growing can be done at once.
bool singleChainsBelow(const TreeShape &shape, int frontier)
{
    for (int i = 0; i <= shape.nodeCount; ++i) {
        if (shape.depth[i] >= frontier && shape.depth[i] < shape.deepest && shape.childCount[i] != 1)
            return false;
    }
    return true;
}

// growFrontier on a table that singleChainsBelow accepts: the levels down to the frontier stay,
// the next level gets each frontier node's children (its dummy child revived first, then new
// nodes), and every node below carries on its old dummy chain or a new one.
void growAtOnce(DiagramDocument &document, const TreeShape &shape, int frontier,
                const std::vector<int> &childrenOf, bool opening)
{
    struct Entry {
        int old;  // the node's index before, 0 for a new node
        int parent;
        bool dummy;
    };
    std::vector<Entry> level;
    int kept = 0;
    for (int i = 0; i <= shape.nodeCount; ++i) {
        if (shape.depth[i] > frontier)
            continue;
        kept = std::max(kept, i);
        if (shape.depth[i] != frontier)
            continue;
        const int firstChild = opening ? 0 : shape.firstChild[i];
        const int count = childrenOf[static_cast<std::size_t>(i)];
        if (count == 0) {
            level.push_back({firstChild, i, true});
            continue;
        }
        level.push_back({firstChild, i, false});
        for (int k = 1; k < count; ++k)
            level.push_back({0, i, false});
    }
    std::vector<DiagramNode> nodes(document.nodes.begin(), document.nodes.begin() + kept);
    const int deepest = shape.deepest + (opening ? 1 : 0);
    for (int depth = frontier + 1; depth <= deepest; ++depth) {
        std::vector<Entry> next;
        next.reserve(level.size());
        for (const Entry &entry : level) {
            if (entry.old == 0) {
                nodes.push_back(newNode(entry.parent, entry.dummy));
            } else {
                nodes.push_back(std::move(document.node(entry.old)));
                nodes.back().parent = entry.parent;
                nodes.back().dummy = entry.dummy;
            }
            const int at = static_cast<int>(nodes.size());
            next.push_back({entry.old == 0 ? 0 : shape.firstChild[entry.old], at, true});
        }
        level = std::move(next);
    }
    document.nodes = std::move(nodes);
}

}  // namespace

TreeEditor::TreeEditor(DiagramDocument &document, DebugSnapshots *debugSnapshots)
    : m_document(document), m_snapshots(debugSnapshots)
{
}

template <typename Operation>
TreeOutcome TreeEditor::run(Operation operation)
{
    m_outcome = TreeOutcome{};
    m_outcome.changed = operation();
    return std::move(m_outcome);
}

TreeOutcome TreeEditor::addNode(int index)
{
    return run([&] { return addNodeNow(index); });
}

TreeOutcome TreeEditor::removeNode(int index)
{
    return run([&] { return removeNodeNow(index); });
}

TreeOutcome TreeEditor::insertChild(int parent, bool asDummy)
{
    return run([&] { return insertChildFor("insertChild", parent, asDummy); });
}

TreeOutcome TreeEditor::graftBranches(const std::vector<Graft> &grafts)
{
    return run([&] { return graftBranchesNow(grafts); });  // in tree_graft.cpp
}

TreeOutcome TreeEditor::removeBranch(int index)
{
    return run([&] { return removeBranchNow(index); });
}

TreeOutcome TreeEditor::deleteNode(int index)
{
    return run([&] { return deleteNodeNow(index); });
}

TreeOutcome TreeEditor::trimDummyLevels()
{
    return run([&] { return trimDummyLevelsNow(); });
}

TreeOutcome TreeEditor::growFrontier(const std::vector<int> &counts)
{
    return run([&] { return growFrontierNow(counts); });
}

bool TreeEditor::addNodeNow(int index)
{
    if (index < 0 || index > m_document.nodeCount())
        return false;
    const TreeShape shape(m_document);
    if (debugMode() || !isRegular(m_document, shape)) {
        DiagramDocument trial = m_document;
        const Outcome outcome = addNodeStepwise(trial, index, false);
        if (outcome == Outcome::TooLarge) {
            refuse("addNode");
            return false;
        }
        return outcome == Outcome::Changed &&
               addNodeStepwise(m_document, index, true) == Outcome::Changed;
    }
    if (shape.childCount[index] > 0)
        return insertChildInRegular("addNode", index, false, shape);
    if (index == 0)
        return false;  // an empty table: the root has no level to extend

    // A childless node of a regular table stands at the deepest level: a new level opens with
    // one child for every node of it, a real one for this node only.
    const int depth = shape.depth[index];
    if (m_document.nodeCount() + shape.levelSize[depth] > kMaxNodes) {
        refuse("addNode");
        return false;
    }
    reserveNodes(m_document.nodes, static_cast<std::size_t>(shape.levelSize[depth]));
    for (int i = 1; i <= shape.nodeCount; ++i) {
        if (shape.depth[i] == depth)
            m_document.nodes.push_back(newNode(i, i != index));
    }
    m_outcome.marksUnsaved = true;
    return true;
}

bool TreeEditor::removeNodeNow(int index)
{
    if (index <= 0 || index > m_document.nodeCount())
        return false;
    const TreeShape shape(m_document);
    if (m_document.nodeCount() + kLevelFloor > kMaxNodes && !keepsItsLevels(m_document, shape)) {
        // The top-up could pass the limit: remove on a copy first.
        DiagramDocument trial = m_document;
        removeBranchIn(trial, index, &shape);
        if (trial.nodeCount() + std::max(0, kLevelFloor - deepestLevel(trial)) > kMaxNodes) {
            refuse("removeNode");
            return false;
        }
        m_document.nodes = std::move(trial.nodes);
    } else {
        removeBranchIn(m_document, index, &shape);
    }
    m_outcome.marksUnsaved = true;
    for (int i = deepestLevel(m_document) + 1; i <= kLevelFloor; ++i)
        appendDummyBelowLast();
    return true;
}

// insertChild, reporting a refusal as a refusal of `operation`.
bool TreeEditor::insertChildFor(const char *operation, int parent, bool asDummy)
{
    const int count = m_document.nodeCount();
    if (parent < 0 || parent > count)
        return false;
    const TreeShape shape(m_document);
    if (debugMode() || !isRegular(m_document, shape)) {
        DiagramDocument trial = m_document;
        const Outcome outcome = insertChildStepwise(trial, parent, asDummy, false);
        if (outcome == Outcome::TooLarge) {
            refuse(operation);
            return false;
        }
        return outcome == Outcome::Changed &&
               insertChildStepwise(m_document, parent, asDummy, true) == Outcome::Changed;
    }
    return insertChildInRegular(operation, parent, asDummy, shape);
}

// insertChildFor on a regular table whose shape is known.
bool TreeEditor::insertChildInRegular(const char *operation, int parent, bool asDummy,
                                      const TreeShape &shape)
{
    const int count = m_document.nodeCount();
    if (shape.childCount[parent] > 0) {
        DiagramNode &first = m_document.node(shape.firstChild[parent]);
        if (first.dummy) {
            first.dummy = false;  // revived with whatever texts it kept
            m_outcome.marksUnsaved = true;
            return true;
        }
        const std::vector<int> anchors = chainAnchors(shape, parent);
        if (count + static_cast<int>(anchors.size()) > kMaxNodes) {
            refuse(operation);
            return false;
        }
        insertChain(m_document, parent, asDummy, anchors);
        m_outcome.marksUnsaved = true;
        return true;
    }
    // A childless node of a regular table stands at the deepest level: append.
    if (count + 1 > kMaxNodes) {
        refuse(operation);
        return false;
    }
    reserveNodes(m_document.nodes, 1);
    m_document.nodes.push_back(newNode(parent, asDummy));
    m_outcome.marksUnsaved = true;
    return true;
}

bool TreeEditor::removeBranchNow(int index)
{
    if (index <= 0 || index > m_document.nodeCount())
        return false;
    removeBranchIn(m_document, index);
    m_outcome.marksUnsaved = true;
    return true;
}

bool TreeEditor::deleteNodeNow(int index)
{
    if (index <= 0 || index > m_document.nodeCount())
        return false;
    eraseMarked(m_document.nodes, subtree(TreeShape(m_document), index));
    m_outcome.marksUnsaved = true;
    return true;
}

bool TreeEditor::trimDummyLevelsNow()
{
    bool trimmed = false;
    if (trim(m_document, trimmed) || trimmed)
        m_outcome.marksUnsaved = true;
    return trimmed;
}

bool TreeEditor::growFrontierNow(const std::vector<int> &counts)
{
    if (m_document.nodes.empty())
        return false;  // the root has no level to extend
    const TreeShape shape(m_document);
    const int frontier = frontierDepth(m_document, shape);
    const std::vector<int> nodes = frontierNodes(m_document, shape, frontier);
    if (counts.size() != nodes.size() ||
        std::any_of(counts.begin(), counts.end(), [](int count) { return count < 0; }))
        return false;
    long long added = 0;
    for (const int count : counts)
        added += count > 0 ? count - 1 : 0;
    if (std::all_of(counts.begin(), counts.end(), [](int count) { return count == 0; }))
        return false;

    if (debugMode() || !isRegular(m_document, shape) || !singleChainsBelow(shape, frontier)) {
        // Step by step on a copy first, so that a refusal leaves the table as it was.
        DiagramDocument trial = m_document;
        TreeEditor trialEditor(trial);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            for (int n = 0; n < counts[k]; ++n) {
                if (trialEditor.addNode(nodes[k]).refusal) {
                    refuse("growFrontier");
                    return false;
                }
            }
        }
        if (!debugMode()) {
            m_document.nodes = std::move(trial.nodes);
        } else {
            for (std::size_t k = 0; k < nodes.size(); ++k) {
                for (int n = 0; n < counts[k]; ++n)
                    addNodeNow(nodes[k]);
            }
        }
        m_outcome.marksUnsaved = true;
        return true;
    }

    const bool opening = frontier == shape.deepest;
    const long long below = shape.deepest + (opening ? 1 : 0) - frontier;
    const long long total = shape.nodeCount + (opening ? shape.levelSize[frontier] : 0) + added * below;
    if (total > kMaxNodes) {
        refuse("growFrontier");
        return false;
    }
    std::vector<int> childrenOf(static_cast<std::size_t>(shape.nodeCount) + 1, 0);
    for (std::size_t k = 0; k < nodes.size(); ++k)
        childrenOf[static_cast<std::size_t>(nodes[k])] = counts[k];
    growAtOnce(m_document, shape, frontier, childrenOf, opening);
    m_outcome.marksUnsaved = true;
    return true;
}

// ---- Step by step ------------------------------------------------------------------------

TreeEditor::Outcome TreeEditor::addNodeStepwise(DiagramDocument &target, int index, bool live)
{
    if (index < 0 || index > target.nodeCount())
        return Outcome::Unchanged;
    if (children(target, index, 0) > 0)
        return insertChildStepwise(target, index, false, live);
    if (index == 0)
        return Outcome::Unchanged;
    const int depth = depthOf(target, index);
    const int size = levelSize(target, depth);
    // The node is recognised by its place in its level, which the insertions leave alone.
    const int rank = levelPosition(target, index);
    Outcome outcome = Outcome::Unchanged;
    for (int k = 1; k <= size; ++k) {
        const int node = nodesAtDepth(target, depth, k);
        if (node == 0)
            break;
        const Outcome step = insertChildStepwise(target, node, k != rank, live);
        if (step == Outcome::TooLarge)
            return step;
        if (step == Outcome::Changed)
            outcome = step;
    }
    return outcome;
}

TreeEditor::Outcome TreeEditor::insertChildStepwise(DiagramDocument &target, int parent,
                                                    bool asDummy, bool live)
{
    Outcome outcome = Outcome::Unchanged;
    for (;;) {
        const int count = target.nodeCount();
        if (parent < 0 || parent > count)
            return outcome;
        const TreeShape shape(target);
        const int childCount = shape.childCount[parent];
        int position = count + 1;
        if (childCount > 0) {
            const int first = shape.firstChild[parent];
            if (target.node(first).dummy) {
                target.node(first).dummy = false;
                if (live)
                    addedAt(first);
                return Outcome::Changed;
            }
            position = first + childCount;
        } else if (shape.depth[parent] != shape.deepest) {
            // After the last child of the nearest node before this one in its level that has
            // children; at the end when there is none.
            for (int q = parent - 1; q >= 1; --q) {
                if (shape.depth[q] == shape.depth[parent] && shape.childCount[q] > 0) {
                    position = shape.lastChild[q] + 1;
                    break;
                }
            }
        }
        if (count >= kMaxNodes)
            return Outcome::TooLarge;

        // Make room at `position`; references to the moved nodes follow them.
        auto &nodes = target.nodes;
        nodes.insert(nodes.begin() + (position - 1), DiagramNode{});
        for (int i = 1; i <= count + 1; ++i) {
            int &reference = nodes[static_cast<std::size_t>(i - 1)].parent;
            if (i != position && reference >= position && reference <= count)
                ++reference;
        }
        const int movedParent = parent >= position ? parent + 1 : parent;
        if (position == parent && live) {
            m_outcome.notices.push_back(kInsertSameAsIndex + std::to_string(parent));
        }
        nodes[static_cast<std::size_t>(position - 1)] = newNode(movedParent, asDummy);
        if (live)
            addedAt(position);
        outcome = Outcome::Changed;

        // The dummy chain down to the deepest level. A node that landed before its parent (an
        // inconsistent table) reads as a top-level node and ends it. Otherwise each step goes one
        // level deeper, and once no node of the new level has children the next one is appended
        // and is the deepest, so the chain ends within as many steps as the table has levels.
        if (parentOf(target, position) != movedParent ||
            depthOf(target, position) == deepestLevel(target))
            return outcome;
        parent = position;
        asDummy = true;
    }
}

void TreeEditor::appendDummyBelowLast()
{
    const int last = m_document.nodeCount();
    m_document.nodes.push_back(newNode(last, true));
    addedAt(last + 1);
}

void TreeEditor::addedAt(int index)
{
    if (m_snapshots)
        m_snapshots->setDebugPoint(kAddedAtLabel + std::to_string(index));
    m_outcome.marksUnsaved = true;
}

void TreeEditor::refuse(const char *operation)
{
    m_outcome.refusal = TreeRefusal{
        kNodeLimitProblem,
        "The diagram was not changed: it can hold at most " + std::to_string(kMaxNodes) +
            " nodes, and this change would need more.",
        std::string("TreeEditor.") + operation};
}

}  // namespace zkr
