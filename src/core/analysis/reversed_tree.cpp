#include "core/analysis/reversed_tree.h"

#include "core/analysis/event_probability.h"
#include "core/model/default_document.h"

namespace zkr {

void setExactProbability(DiagramNode &node, const ExactValue &value)
{
    const mpq_class &fraction = value.fraction();
    if (fraction.get_den() == 1) {
        node.kind = ProbabilityKind::Decimal;
        node.value = fraction.get_num().get_str();
        node.denominator.clear();
        return;
    }
    node.kind = ProbabilityKind::Fraction;
    node.value = fraction.get_num().get_str();
    node.denominator = fraction.get_den().get_str();
}

ReversedTree reverseTree(const DiagramDocument &document)
{
    TwoLevelReading reading = readTwoLevelTree(document);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reading))
        return *refused;
    const TwoLevelTree &tree = std::get<TwoLevelTree>(reading);
    const std::size_t columns = tree.secondCaptions.size();
    std::vector<ExactValue> columnTotals(columns);
    for (const auto &row : tree.joint) {
        for (std::size_t j = 0; j < columns; ++j)
            columnTotals[j] += row[j];
    }
    for (std::size_t j = 0; j < columns; ++j) {
        if (columnTotals[j].sign() == 0)
            return TwoLevelRefusal{"\"" + tree.secondCaptions[j] +
                                   "\" has probability 0, so nothing can be given it: the tree cannot be reversed."};
    }

    DiagramDocument reversed = document;
    reversed.nodes.clear();
    for (std::size_t j = 0; j < columns; ++j) {
        DiagramNode node = newNode(0, false);
        node.caption = tree.secondCaptions[j];
        setExactProbability(node, columnTotals[j]);
        reversed.nodes.push_back(node);
    }
    // Level order: the second level group by group, then one dummy below each of its nodes.
    for (std::size_t j = 0; j < columns; ++j) {
        for (std::size_t i = 0; i < tree.firstNodes.size(); ++i) {
            if (tree.pathNode[i][j] == 0)
                continue;
            DiagramNode node = newNode(static_cast<int>(j) + 1, false);
            node.caption = tree.firstCaptions[i];
            setExactProbability(node, *quotient(tree.joint[i][j], columnTotals[j]));
            reversed.nodes.push_back(node);
        }
    }
    const int secondLevelEnd = reversed.nodeCount();
    for (int parent = static_cast<int>(columns) + 1; parent <= secondLevelEnd; ++parent)
        reversed.nodes.push_back(newNode(parent, true));
    return reversed;
}

}  // namespace zkr
