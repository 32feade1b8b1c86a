#pragma once

// The operations that change the shape of the tree: adding and removing nodes, and the steps
// they are built from. They work in place on the node table and keep its invariants (level
// order, every path reaching the deepest level through dummy nodes, a dummy node only ever an
// only child, at least 3 levels). They neither redraw nor record history: the caller records an
// undo point and redraws afterwards.

#include "services/app_state.h"
#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"
#include "services/host_services.h"

#include <cstdint>

namespace zkr {

// The foreseen-problem number of an operation refused because the table would pass kMaxNodes.
inline constexpr std::int32_t kNodeLimitProblem = 5;

// The tree operations on one document, with what they need around them: the application state
// (`docSaved`, which every operation that changes the table sets to false, and `debugMode`), the
// message box, the error report and the debug snapshots. Cheap to make; keeps no state of its
// own between calls.
//
// Each operation returns whether it changed the table. Indices are 1-based, 0 is the root; an
// index outside the table changes nothing.
//
// The node table holds at most kMaxNodes nodes. An operation that would need more changes
// nothing and reports a foreseen problem (number kNodeLimitProblem) instead.
//
// Parents that are not earlier nodes of the table (hand-edited files) are read as the structural
// queries read them (tree_queries.h), so no operation can loop or read outside the table.
class TreeEditor {
public:
    TreeEditor(DiagramDocument &document, AppState &state, CommonDialogs &dialogs,
               ProblemReporter &problems, DebugSnapshots &snapshots);

    // Adds one real child to the node (0 = the root): after its children, extended by dummy
    // nodes down to the deepest level, or by reviving its dummy child. A node of the deepest
    // level opens a new level: every node of that level gets one child, only this one a real one.
    bool addNode(int index);

    // Removes the node with its subtree; an only child becomes a dummy node instead (keeping its
    // texts), and a tree left with fewer than 3 levels is topped up with dummy nodes.
    bool removeNode(int index);

    // Creates (or revives) one child of `parent` at its level-order place and extends it with
    // dummy nodes to the deepest level. Writes the debug snapshot "AddAt." + the new node's index
    // for every node it creates or revives while debugMode is set.
    bool insertChild(int parent, bool asDummy);

    // The part of removeNode before the top-up: a node with siblings goes with its subtree; an
    // only child becomes a dummy node whose subtree shrinks to the chain of its last children,
    // all dummy nodes; then trimDummyLevels.
    bool removeBranch(int index);

    // Deletes the node and its descendants and closes the gaps. The table never becomes empty:
    // when the last node would go, node 1 stays as a dummy node.
    bool deleteNode(int index);

    // Deletes trailing levels that hold only dummy nodes, never going below 3 levels.
    bool trimDummyLevels();

private:
    enum class Outcome { Unchanged, Changed, TooLarge };

    bool insertChildFor(const char *operation, int parent, bool asDummy);
    Outcome addNodeStepwise(DiagramDocument &target, int index, bool live);
    Outcome insertChildStepwise(DiagramDocument &target, int parent, bool asDummy, bool live);
    void appendDummyBelowLast();
    void addedAt(int index);
    void refuse(const char *operation);

    DiagramDocument &m_document;
    AppState &m_state;
    CommonDialogs &m_dialogs;
    ProblemReporter &m_problems;
    DebugSnapshots &m_snapshots;
};

}  // namespace zkr
