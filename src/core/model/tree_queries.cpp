#include "core/model/tree_queries.h"

#include <algorithm>
#include <vector>

namespace zkr {

namespace {

bool inTable(const DiagramDocument &document, int index)
{
    return index >= 1 && index <= document.nodeCount();
}

// The parent link as stored, when it names another node of the table; else 0.
int storedParent(const DiagramDocument &document, int index)
{
    const int p = document.node(index).parent;
    return p >= 1 && p <= document.nodeCount() && p != index ? p : 0;
}

std::vector<int> allDepths(const DiagramDocument &document)
{
    return depthsOf(allParents(document));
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
    const int p = storedParent(document, index);
    if (p < index)
        return p;  // an earlier node or the root: never part of a circle on its own
    // A later parent is followed unless its links lead back here. A walk that meets neither
    // the root nor this node within the table's length runs in another circle, which is
    // broken at its own later links.
    int current = p;
    for (int steps = 0; steps <= document.nodeCount() && current != 0; ++steps) {
        if (current == index)
            return 0;
        current = storedParent(document, current);
    }
    return p;
}

std::vector<int> allParents(const DiagramDocument &document)
{
    const int n = document.nodeCount();
    std::vector<int> parents(static_cast<std::size_t>(n) + 1, 0);
    bool earlier = true;  // every parent an earlier node, as the tree operations keep them
    for (int i = 1; i <= n; ++i) {
        const int p = storedParent(document, i);
        parents[static_cast<std::size_t>(i)] = p;
        earlier = earlier && p < i;
    }
    if (earlier)
        return parents;
    // The stored links form paths that end at the root or run into a circle. One walk per
    // unvisited node finds the circles: a walk that meets a node of its own path has closed one.
    enum : char { Unvisited, OnPath, Done };
    std::vector<char> state(parents.size(), Unvisited);
    std::vector<char> onCircle(parents.size(), 0);
    std::vector<int> path;
    state[0] = Done;
    for (int start = 1; start <= n; ++start) {
        int current = start;
        path.clear();
        while (state[static_cast<std::size_t>(current)] == Unvisited) {
            state[static_cast<std::size_t>(current)] = OnPath;
            path.push_back(current);
            current = storedParent(document, current);
        }
        if (state[static_cast<std::size_t>(current)] == OnPath) {
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                onCircle[static_cast<std::size_t>(*it)] = 1;
                if (*it == current)
                    break;
            }
        }
        for (const int node : path)
            state[static_cast<std::size_t>(node)] = Done;
    }
    for (int i = 1; i <= n; ++i) {
        const int p = storedParent(document, i);
        parents[static_cast<std::size_t>(i)] = p > i && onCircle[static_cast<std::size_t>(i)] ? 0 : p;
    }
    return parents;
}

std::vector<int> depthsOf(const std::vector<int> &parents)
{
    // Unknown depths are -1; each walk goes up to a known depth and fills in the way back down.
    std::vector<int> depth(parents.size(), -1);
    if (depth.empty())
        return depth;
    depth[0] = 0;
    std::vector<int> path;
    for (std::size_t i = 1; i < parents.size(); ++i) {
        std::size_t current = i;
        path.clear();
        while (depth[current] < 0) {
            path.push_back(static_cast<int>(current));
            current = static_cast<std::size_t>(parents[current]);
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            depth[static_cast<std::size_t>(*it)] = depth[static_cast<std::size_t>(parents[static_cast<std::size_t>(*it)])] + 1;
    }
    return depth;
}

std::vector<int> parentFirstOrder(const std::vector<int> &parents)
{
    const int n = static_cast<int>(parents.size()) - 1;
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(n, 0)));
    bool earlier = true;
    for (int i = 1; i <= n && earlier; ++i)
        earlier = parents[static_cast<std::size_t>(i)] < i;
    if (earlier) {
        for (int i = 1; i <= n; ++i)
            order.push_back(i);
        return order;
    }
    const std::vector<int> depth = depthsOf(parents);
    // Counting sort by depth keeps table order within a depth.
    int deepest = 0;
    for (int i = 1; i <= n; ++i)
        deepest = std::max(deepest, depth[static_cast<std::size_t>(i)]);
    std::vector<int> start(static_cast<std::size_t>(deepest) + 2, 0);
    for (int i = 1; i <= n; ++i)
        ++start[static_cast<std::size_t>(depth[static_cast<std::size_t>(i)]) + 1];
    for (std::size_t d = 1; d < start.size(); ++d)
        start[d] += start[d - 1];
    order.resize(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        order[static_cast<std::size_t>(start[static_cast<std::size_t>(depth[static_cast<std::size_t>(i)])]++)] = i;
    return order;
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
    const std::vector<int> parents = allParents(document);
    return kthMatch(1, document.nodeCount(), k, [&](int i) { return parents[i] == parent; });
}

int siblings(const DiagramDocument &document, int index, int k)
{
    if (index == 0)
        return k == 0 ? 1 : 0;
    if (!inTable(document, index))
        return 0;
    const std::vector<int> parents = allParents(document);
    const int parent = parents[index];
    return kthMatch(1, document.nodeCount(), k, [&](int i) { return parents[i] == parent; });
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
