#include "view/reading_order.h"

#include "core/model/tree_queries.h"
#include "view/control_array.h"

#include <QHash>

namespace zkr {

namespace {

constexpr char kLabelLetters[] = {'T', 'B', 'M', 'S'};  // as read: the probability, then the caption

int letterRank(QChar letter)
{
    for (int i = 0; i < int(sizeof kLabelLetters); ++i)
        if (letter == QLatin1Char(kLabelLetters[i]))
            return i;
    return -1;
}

}  // namespace

std::vector<SlotRef> readingOrder(const DiagramDocument &document, const std::vector<SlotRef> &drawn)
{
    const std::size_t n = std::size_t(document.nodeCount());
    constexpr std::size_t kLetters = sizeof kLabelLetters;
    // Each node's labels by the letter of their Tag, kLetters to a node, in one table: a list
    // per node took most of the time of a large tree.
    std::vector<SlotRef> labels((n + 1) * kLetters);
    std::vector<SlotRef> unplaced;
    for (const SlotRef &ref : drawn) {
        const LabelSlot &slot = ref.array->slot(ref.index);
        const int rank = letterRank(slot.tag.back());
        if (slot.node < 1 || std::size_t(slot.node) > n || rank < 0
            || labels[std::size_t(slot.node) * kLetters + std::size_t(rank)])
            unplaced.push_back(ref);
        else
            labels[std::size_t(slot.node) * kLetters + std::size_t(rank)] = ref;
    }
    // Children in table order, which is the order they stand from top to bottom: those of node
    // p are children[first[p]] up to children[first[p + 1]].
    const std::vector<int> parents = allParents(document);
    std::vector<std::size_t> first(n + 2, 0);
    for (std::size_t i = 1; i <= n; ++i)
        ++first[std::size_t(parents[i]) + 1];
    for (std::size_t p = 1; p < first.size(); ++p)
        first[p] += first[p - 1];
    std::vector<int> children(n);
    std::vector<std::size_t> filled(first.begin(), first.end() - 1);
    for (std::size_t i = 1; i <= n; ++i)
        children[filled[std::size_t(parents[i])]++] = int(i);

    std::vector<SlotRef> order;
    order.reserve(drawn.size());
    // Depth first without recursion: a deep chain cannot exhaust the stack.
    std::vector<int> pending(children.rend() - std::ptrdiff_t(first[1]), children.rend());
    while (!pending.empty()) {
        const std::size_t node = std::size_t(pending.back());
        pending.pop_back();
        for (std::size_t k = 0; k < kLetters; ++k)
            if (const SlotRef &ref = labels[node * kLetters + k])
                order.push_back(ref);
        pending.insert(pending.end(), children.rend() - std::ptrdiff_t(first[node + 1]),
                       children.rend() - std::ptrdiff_t(first[node]));
    }
    order.insert(order.end(), unplaced.begin(), unplaced.end());
    return order;
}

}  // namespace zkr
