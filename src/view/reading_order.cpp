#include "view/reading_order.h"

#include "core/model/tree_queries.h"
#include "view/control_array.h"

#include <QHash>

namespace zkr {

namespace {

constexpr char kLabelLetters[] = {'T', 'B', 'M', 'S'};  // as read: the probability, then the caption

int letterRank(const QString &tag)
{
    const QChar letter = tag.isEmpty() ? QChar() : tag.back();
    for (int i = 0; i < int(sizeof kLabelLetters); ++i)
        if (letter == QLatin1Char(kLabelLetters[i]))
            return i;
    return -1;
}

}  // namespace

std::vector<SlotRef> readingOrder(const DiagramDocument &document, const std::vector<SlotRef> &drawn)
{
    const int n = document.nodeCount();
    // Each node's labels by the letter of their Tag.
    std::vector<std::vector<SlotRef>> labels(std::size_t(n) + 1, std::vector<SlotRef>(sizeof kLabelLetters));
    std::vector<SlotRef> unplaced;
    for (const SlotRef &ref : drawn) {
        const LabelSlot &slot = ref.array->slot(ref.index);
        const int rank = letterRank(slot.tag);
        if (slot.node < 1 || slot.node > n || rank < 0 || labels[std::size_t(slot.node)][std::size_t(rank)])
            unplaced.push_back(ref);
        else
            labels[std::size_t(slot.node)][std::size_t(rank)] = ref;
    }
    // Children in table order, which is the order they stand from top to bottom.
    const std::vector<int> parents = allParents(document);
    std::vector<std::vector<int>> children(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i)
        children[std::size_t(parents[std::size_t(i)])].push_back(i);

    std::vector<SlotRef> order;
    order.reserve(drawn.size());
    // Depth first without recursion: a deep chain cannot exhaust the stack.
    std::vector<int> pending(children[0].rbegin(), children[0].rend());
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        for (const SlotRef &ref : labels[std::size_t(node)])
            if (ref)
                order.push_back(ref);
        const std::vector<int> &below = children[std::size_t(node)];
        pending.insert(pending.end(), below.rbegin(), below.rend());
    }
    order.insert(order.end(), unplaced.begin(), unplaced.end());
    return order;
}

}  // namespace zkr
