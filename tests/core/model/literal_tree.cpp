/*
 * Edits a node table by plain scans and recursion, keeping parent numbers in step with the rows
 * they name. Adding and removing are built from insertChild, deleteNode and trimDummyLevels, which
 * shift rows by one place and renumber parents at once. Node numbers therefore go stale after an
 * edit, and the loops ask for them again. One step counter runs through the object's whole life
 * and is not reset between calls.
 */
#include "literal_tree.h"

#include "model_testing.h"

#include <algorithm>

namespace zkr::testing {

namespace {
constexpr long kStepLimit = 2'000'000;
}

DiagramNode &LiteralTree::node(int index)
{
    if (index < 1 || index > count())
        throw Undefined("read of node " + std::to_string(index) + " outside the table");
    return m_document.node(index);
}

void LiteralTree::enter()
{
    if (++m_steps > kStepLimit)
        throw Undefined("runaway");
}

// The root has depth 0 and its children depth 1. A node that is its own parent ends the walk,
// while a longer cycle runs until enter throws.
int LiteralTree::depthOf(int index)
{
    int depth = 0;
    int current = index;
    while (current > 0) {
        enter();
        ++depth;
        if (node(current).parent == current)
            return depth;
        current = node(current).parent;
    }
    return depth;
}

// With k = 0 this returns the number of children, otherwise the k-th child's number, or 0 if there
// are fewer. In "0 0 1 1", children(1, 0) is 2 and children(1, 2) is 4.
int LiteralTree::children(int parent, int k)
{
    int found = 0;
    for (int i = 1; i <= count(); ++i) {
        if (node(i).parent == parent && ++found == k)
            return i;
    }
    return k == 0 ? found : 0;
}

int LiteralTree::siblings(int index, int k)
{
    if (index < 0)
        return 0;
    if (index == 0)
        return k == 0 ? 1 : 0;
    return children(node(index).parent, k);
}

int LiteralTree::nodesAtDepth(int depth, int k)
{
    if (depth <= 0)
        return 0;
    int found = 0;
    for (int i = 1; i <= count(); ++i) {
        if (depthOf(i) == depth && ++found == k)
            return i;
    }
    return k == 0 ? found : 0;
}

int LiteralTree::levelPosition(int index)
{
    if (index == 0)
        return 1;
    int position = 0;
    for (int i = 1; i <= index; ++i) {
        if (depthOf(i) == depthOf(index))
            ++position;
    }
    return position;
}

void LiteralTree::addNode(int p)
{
    enter();
    if (children(p, 0) > 0) {
        insertChild(p, false);
        return;
    }
    // A childless node opens a place below its whole level: p gets a real child and the others get
    // dummies. Adding at 3 in "0 0 1 2" gives "0 0 1 2 3 4d".
    const int d = depthOf(p);
    const int m = levelSize(d);
    m_lowestInsert = count() + 1;
    for (int k = 1; k <= m; ++k) {
        const int x = nodesAtDepth(d, k);
        comparedMovedIndex = comparedMovedIndex || m_lowestInsert <= p;
        insertChild(x, x != p);
    }
}

void LiteralTree::insertChild(int p, bool asDummy)
{
    enter();
    const int n = count();
    int position;
    if (children(p, 0) > 0) {
        const int first = children(p, 1);
        // A dummy first child is turned real in place, so no row is added and asDummy has no
        // effect.
        if (node(first).dummy) {
            node(first).dummy = false;
            if (m_debugMode)
                debugPoints.emplace_back("AddAt." + std::to_string(first), describe(m_document));
            docSaved = false;
            return;
        }
        position = first + children(p, 0);
    } else if (depthOf(p) == deepestLevel()) {
        position = n + 1;
    } else {
        position = n + 1;
        const int d = depthOf(p);
        for (int q = p - 1; q >= 1; --q) {
            if (depthOf(q) == d && children(q, 0) > 0) {
                position = children(q, children(q, 0)) + 1;
                break;
            }
        }
    }
    m_lowestInsert = std::min(m_lowestInsert, position);
    m_document.nodes.emplace_back();
    // Rows move from the end backwards, since going forwards would overwrite rows not yet copied.
    for (int i = n; i >= position; --i)
        m_document.node(i + 1) = m_document.node(i);
    for (int i = 1; i <= n + 1; ++i) {
        if (i != position && m_document.node(i).parent >= position && m_document.node(i).parent <= n)
            ++m_document.node(i).parent;
    }
    const int original = p;
    if (p >= position)
        ++p;
    if (position == original)
        messages.push_back("ERROR! InsertPosition is same as index! " + std::to_string(original));
    DiagramNode fresh;
    fresh.parent = p;
    fresh.dummy = asDummy;
    m_document.node(position) = fresh;
    if (m_debugMode)
        debugPoints.emplace_back("AddAt." + std::to_string(position), describe(m_document));
    docSaved = false;
    // A node placed above the deepest level gets a dummy child, and so on down until the new path
    // reaches that level.
    if (depthOf(position) != deepestLevel())
        insertChild(position, true);
}

void LiteralTree::removeNode(int p)
{
    enter();
    removeBranch(p);
    const int from = depthOf(count()) + 1;
    for (int i = from; i <= 3; ++i)
        insertChild(count(), true);
}

void LiteralTree::removeBranch(int p)
{
    enter();
    if (p <= 0)
        return;
    const std::string identity = node(p).caption;
    const int n = children(p, 0);
    // The first child is asked for each time because deleting one moves the rest forward.
    for (int k = 0; k < n; ++k)
        removeBranch(children(p, 1));
    if (p > count() || m_document.node(p).caption != identity)
        usedStaleIndex = true;
    if (siblings(p, 0) > 1)
        deleteNode(p);
    else
        node(p).dummy = true;
    trimDummyLevels();
    docSaved = false;
}

void LiteralTree::deleteNode(int p)
{
    enter();
    const int n = children(p, 0);
    for (int k = 0; k < n; ++k)
        deleteNode(children(p, 1));
    const int size = count();
    // Going upwards lowers a parent number once: i + 1 becomes i, and the next pass deals with i +
    // 2.
    for (int i = p; i <= size - 1; ++i) {
        node(i) = node(i + 1);
        for (int j = 1; j <= size; ++j) {
            if (m_document.node(j).parent == i + 1)
                m_document.node(j).parent = i;
        }
    }
    // The last remaining row is kept as a dummy, so the table does not become empty.
    if (size < 2)
        node(1).dummy = true;
    else
        m_document.nodes.pop_back();
    docSaved = false;
}

void LiteralTree::trimDummyLevels()
{
    enter();
    bool ranToEnd = true;
    for (int d = deepestLevel(); d >= 4; --d) {
        const int size = levelSize(d);
        bool real = false;
        for (int k = 1; k <= size; ++k)
            real = real || !node(nodesAtDepth(d, k)).dummy;
        if (real) {
            ranToEnd = false;
            break;
        }
        // The size is fixed beforehand, and the first node of the level is taken each time as the
        // others move up.
        for (int k = 0; k < size; ++k)
            deleteNode(nodesAtDepth(d, 1));
    }
    if (ranToEnd)
        docSaved = false;
}

}  // namespace zkr::testing
