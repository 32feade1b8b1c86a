/*
 * Turns a two-level tree round with Bayes' rule: the joint probabilities are summed by column,
 * each sum becomes a first-level branch, and each path's joint divided by that sum goes below it.
 * readTwoLevelTree supplies the matrix or a refusal, which is passed on unchanged. Nodes are
 * appended level by level, because a parent is given as its 1-based position in the node list.
 */
#include "core/analysis/reversed_tree.h"

#include "core/analysis/event_probability.h"
#include "core/model/default_document.h"

namespace zkr {

namespace {

// A real node whose probability is an exact value: a whole number as a decimal ("1"), any other
// fraction as numerator and denominator ("2/13").
DiagramNode exactNode(int parent, const std::string &caption, const ExactValue &value)
{
    const mpq_class &fraction = value.fraction();
    // In lowest terms a whole number has denominator 1, so 0 and 1 become "0" and "1" with an
    // empty denominator.
    const bool whole = fraction.get_den() == 1;
    return DiagramNode{.parent = parent,
                       .value = fraction.get_num().get_str(),
                       .denominator = whole ? std::string() : fraction.get_den().get_str(),
                       .kind = whole ? ProbabilityKind::Decimal : ProbabilityKind::Fraction,
                       .caption = caption};
}

}  // namespace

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
    // This must come before the divisions below, whose results are dereferenced without a test.
    for (std::size_t j = 0; j < columns; ++j) {
        if (columnTotals[j].sign() == 0)
            return TwoLevelRefusal{{ZKR_TEXT("zkr::Sentence", "\"%1\" has probability 0, so nothing can be given it: the "
                                             "tree cannot be reversed."),
                                    {tree.secondCaptions[j]}}};
    }

    DiagramDocument reversed = document;
    reversed.nodes.clear();
    for (std::size_t j = 0; j < columns; ++j) {
        reversed.nodes.push_back(exactNode(0, tree.secondCaptions[j], columnTotals[j]));
    }
    // Level order: the second level group by group, then one dummy below each of its nodes.
    for (std::size_t j = 0; j < columns; ++j) {
        for (std::size_t i = 0; i < tree.firstNodes.size(); ++i) {
            // The node number, not the product, tells whether a path exists: a path with product 0
            // still gets its branch, with the value 0.
            if (tree.pathNode[i][j] == 0)
                continue;
            // With joints 1/10 and 3/10 in column 0 the sum is 2/5, and the branches below node 1
            // get 1/4 and 3/4.
            reversed.nodes.push_back(exactNode(static_cast<int>(j) + 1, tree.firstCaptions[i],
                                               *quotient(tree.joint[i][j], columnTotals[j])));
        }
    }
    // Fixed before the loop, which itself adds nodes. With 2 columns and 4 paths the second level
    // is nodes 3 to 6, and the dummies become 7 to 10.
    const int secondLevelEnd = reversed.nodeCount();
    for (int parent = static_cast<int>(columns) + 1; parent <= secondLevelEnd; ++parent)
        reversed.nodes.push_back(newNode(parent, true));
    return reversed;
}

}  // namespace zkr
