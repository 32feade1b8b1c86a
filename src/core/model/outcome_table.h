#pragma once

// The outcomes of a tree: every real leaf with the exact probability of its path.

#include "core/model/diagram_document.h"
#include "core/model/exact_value.h"

#include <string>
#include <vector>

namespace zkr {

struct Outcome {
    int leaf;           // node index of the real leaf
    std::string path;   // the captions along the path, as captionPath gives them
    ExactValue probability;
};

struct OutcomeTable {
    std::vector<Outcome> rows;  // in tree order: top to bottom as the leaves are drawn
    ExactValue total;           // the sum of every row
};

// The real leaves (real nodes without real children) in tree order: depth first, siblings in
// table order. A real leaf above the deepest level (continued by dummies) stands where it is
// drawn.
std::vector<int> realLeaves(const DiagramDocument &document);

// The outcome table of the document.
OutcomeTable outcomeTable(const DiagramDocument &document);
// The same from the document's exactPathProbabilities, when they are at hand.
OutcomeTable outcomeTable(const DiagramDocument &document, const std::vector<ExactValue> &products);

// The exact sum of the chosen rows (indices into table.rows; others are skipped).
ExactValue sumOfRows(const OutcomeTable &table, const std::vector<int> &rows);

}  // namespace zkr
