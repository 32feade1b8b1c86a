#pragma once

// The operations that change the shape of the tree: adding and removing nodes, and the steps
// they are built from. They work in place on the node table and keep its invariants (level
// order, every path reaching the deepest level through dummy nodes, a dummy node only ever an
// only child, at least 3 levels). They neither redraw nor record history: the caller records an
// undo point and redraws afterwards.

#include "core/model/branch.h"
#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zkr {

struct TreeShape;

// The foreseen-problem number of an operation refused because the table would pass kMaxNodes.
inline constexpr std::int32_t kNodeLimitProblem = 5;

// An operation refused as a foreseen problem: its number, text and source, as the error report
// shows them.
struct TreeRefusal {
    std::int32_t number = 0;
    std::string description;
    std::string source;
};

// What a tree operation did and has to tell. The model shows nothing itself: the editing layer
// shows the refusal and the notices, zkrtool prints them, and the caller marks the document
// unsaved.
struct TreeOutcome {
    bool changed = false;       // the table changed
    bool marksUnsaved = false;  // the document now counts as changed (also a trim that ran
                                // to its end without deleting anything)
    std::optional<TreeRefusal> refusal;  // the operation was refused and changed nothing
    std::vector<std::string> notices;    // message box texts, in the order they arose
    explicit operator bool() const { return changed; }
};

// A branch to add below a node of the table (0 = the root).
struct Graft {
    int parent = 0;
    Branch branch;
};

// The tree operations on one document. With debug snapshots (the "-debug" switch) the
// operations run node by node and write a snapshot of every node they create or revive.
// Cheap to make; keeps no state of its own between calls.
//
// Indices are 1-based, 0 is the root; an index outside the table changes nothing.
//
// The node table holds at most kMaxNodes nodes. An operation that would need more changes
// nothing and returns a refusal (number kNodeLimitProblem) instead.
//
// Parents that are not earlier nodes of the table (hand-edited files) are read as the structural
// queries read them (tree_queries.h), so no operation can loop or read outside the table.
class TreeEditor {
public:
    explicit TreeEditor(DiagramDocument &document, DebugSnapshots *debugSnapshots = nullptr);

    // Adds one real child to the node (0 = the root): after its children, extended by dummy
    // nodes down to the deepest level, or by reviving its dummy child. A node of the deepest
    // level opens a new level: every node of that level gets one child, only this one a real one.
    [[nodiscard]] TreeOutcome addNode(int index);

    // Removes the node with its subtree; an only child becomes a dummy node instead (keeping its
    // texts), and a tree left with fewer than 3 levels is topped up with dummy nodes.
    [[nodiscard]] TreeOutcome removeNode(int index);

    // Creates (or revives) one child of `parent` at its level-order place and extends it with
    // dummy nodes to the deepest level. Writes the debug snapshot "AddAt." + the new node's index
    // for every node it creates or revives. An insertion that lands on its parent's own index
    // goes on and leaves a notice.
    [[nodiscard]] TreeOutcome insertChild(int parent, bool asDummy);

    // The part of removeNode before the top-up: a node with siblings goes with its subtree; an
    // only child becomes a dummy node whose subtree shrinks to the chain of its last children,
    // all dummy nodes; then trimDummyLevels.
    [[nodiscard]] TreeOutcome removeBranch(int index);

    // Deletes the node and its descendants and closes the gaps. The table never becomes empty:
    // when the last node would go, node 1 stays as a dummy node.
    [[nodiscard]] TreeOutcome deleteNode(int index);

    // Deletes trailing levels that hold only dummy nodes, never going below 3 levels.
    [[nodiscard]] TreeOutcome trimDummyLevels();

    // Grows the tree below its frontier, the deepest level that holds a real node (the root when
    // none does): the k-th real node of the frontier, in table order, gets counts[k - 1] real
    // children, placed as addNode places them. The same table as addNode on each of those nodes
    // that many times, in table order, but in one pass over the table, so that a generated tree
    // is built level by level in linear time. Changes nothing when counts does not have one
    // entry per frontier node.
    [[nodiscard]] TreeOutcome growFrontier(const std::vector<int> &counts);

    // Adds every branch as new children of its parent (indices of the table as it is before):
    // after the parent's children, or in place of its dummy child; then every path is extended
    // by dummy nodes to the deepest level, as addNode extends them. In one pass over the table,
    // which comes out in level order. Changes nothing when a parent is outside the table or a
    // dummy node, or a branch is not well formed.
    [[nodiscard]] TreeOutcome graftBranches(const std::vector<Graft> &grafts);

private:
    enum class Outcome { Unchanged, Changed, TooLarge };

    template <typename Operation>
    TreeOutcome run(Operation operation);
    bool addNodeNow(int index);
    bool removeNodeNow(int index);
    bool removeBranchNow(int index);
    bool deleteNodeNow(int index);
    bool trimDummyLevelsNow();
    bool growFrontierNow(const std::vector<int> &counts);
    bool graftBranchesNow(const std::vector<Graft> &grafts);
    bool debugMode() const { return m_snapshots != nullptr; }
    bool insertChildFor(const char *operation, int parent, bool asDummy);
    bool insertChildInRegular(const char *operation, int parent, bool asDummy, const TreeShape &shape);
    Outcome addNodeStepwise(DiagramDocument &target, int index, bool live);
    Outcome insertChildStepwise(DiagramDocument &target, int parent, bool asDummy, bool live);
    void appendDummyBelowLast();
    void addedAt(int index);
    void refuse(const char *operation);

    DiagramDocument &m_document;
    DebugSnapshots *m_snapshots;
    TreeOutcome m_outcome;  // of the operation under way
};

}  // namespace zkr
