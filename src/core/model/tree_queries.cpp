#include "core/model/tree_queries.h"

#include <vector>

namespace zkr {

namespace {

bool inTable(const DiagramDocument &document, int index)
{
    return index >= 1 && index <= document.nodeCount();
}

// The depth of every node, in one pass (parents come before their children).
std::vector<int> allDepths(const DiagramDocument &document)
{
    std::vector<int> depth(static_cast<std::size_t>(document.nodeCount()) + 1, 0);
    for (int i = 1; i <= document.nodeCount(); ++i)
        depth[i] = depth[parentOf(document, i)] + 1;
    return depth;
}

// The k convention over the nodes for which `matches` holds, in table order.
template <typename Matches>
int kthMatch(int first, int last, int k, Matches matches)
{
    if (k < 0)
        return 0;
    int count = 0;
    for (int i = first; i <= last; ++i) {
        if (matches(i) && ++count == k && k > 0)
            return i;
    }
    return k == 0 ? count : 0;
}

}  // namespace

int parentOf(const DiagramDocument &document, int index)
{
    if (!inTable(document, index))
        return 0;
    const int p = document.node(index).parent;
    return p > 0 && p < index ? p : 0;
}

int depthOf(const DiagramDocument &document, int index)
{
    if (!inTable(document, index))
        return 0;
    int count = 0;
    for (int current = index; current > 0; current = parentOf(document, current))
        ++count;
    return count;
}

int children(const DiagramDocument &document, int parent, int k)
{
    if (parent < 0 || parent > document.nodeCount())
        return 0;
    // Children always come after their parent.
    return kthMatch(parent + 1, document.nodeCount(), k,
                    [&](int i) { return parentOf(document, i) == parent; });
}

int siblings(const DiagramDocument &document, int index, int k)
{
    if (index == 0)
        return k == 0 ? 1 : 0;
    if (!inTable(document, index))
        return 0;
    const int parent = parentOf(document, index);
    return kthMatch(parent + 1, document.nodeCount(), k,
                    [&](int i) { return parentOf(document, i) == parent; });
}

int nodesAtDepth(const DiagramDocument &document, int depth, int k)
{
    if (depth <= 0)
        return 0;
    const std::vector<int> depths = allDepths(document);
    return kthMatch(1, document.nodeCount(), k, [&](int i) { return depths[i] == depth; });
}

int levelSize(const DiagramDocument &document, int depth)
{
    return nodesAtDepth(document, depth, 0);
}

int levelPosition(const DiagramDocument &document, int index)
{
    if (index == 0)
        return 1;
    if (!inTable(document, index))
        return 0;
    const std::vector<int> depths = allDepths(document);
    int position = 0;
    for (int i = 1; i <= index; ++i) {
        if (depths[i] == depths[index])
            ++position;
    }
    return position;
}

int deepestLevel(const DiagramDocument &document)
{
    return depthOf(document, document.nodeCount());
}

}  // namespace zkr
