/*
 * Walks down the real nodes to collect the leaves, then pairs each with its caption path and its
 * product, looked up by node index, while summing the products into a total.
 */
#include "core/model/outcome_table.h"

#include "core/model/branch_sums.h"
#include "core/model/real_children.h"

#include <algorithm>

namespace zkr {

std::vector<int> realLeaves(const DiagramDocument &document)
{
    const RealChildren children(document);
    // Depth first without recursion: a tree may be thousands of levels deep.
    std::vector<int> leaves;
    std::vector<int> pending;
    auto pushChildren = [&](int parent) {
        const std::size_t from = pending.size();
        for (int child = children.first(parent); child != 0; child = children.next(child))
            pending.push_back(child);
        // The stack pops from its end, so children 2, 3, 4 are stored as 4, 3, 2; nodes already
        // waiting before them keep their places.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(from), pending.end());
    };
    // The root itself is never listed, so a tree without real children gives no leaves and a total
    // of exactly 0.
    pushChildren(0);
    while (!pending.empty()) {
        const int node = pending.back();
        pending.pop_back();
        if (children.first(node) == 0)
            leaves.push_back(node);
        else
            pushChildren(node);
    }
    return leaves;
}

OutcomeTable outcomeTable(const DiagramDocument &document)
{
    return outcomeTable(document, exactPathProbabilities(document));
}

OutcomeTable outcomeTable(const DiagramDocument &document, const std::vector<ExactValue> &products)
{
    OutcomeTable table;
    for (int leaf : realLeaves(document)) {
        const ExactValue &probability = products[static_cast<std::size_t>(leaf)];
        table.rows.push_back({leaf, captionPath(document, leaf), probability});
        table.total += probability;
    }
    return table;
}

ExactValue sumOfRows(const OutcomeTable &table, const std::vector<int> &rows)
{
    // A row listed twice is added twice; no valid row leaves exactly 0.
    ExactValue sum;
    for (int row : rows) {
        if (row >= 0 && row < static_cast<int>(table.rows.size()))
            sum += table.rows[static_cast<std::size_t>(row)].probability;
    }
    return sum;
}

}  // namespace zkr
