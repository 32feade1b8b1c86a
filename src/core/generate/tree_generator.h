#pragma once

// Makes the tree of an experiment as an ordinary document, through the model's own tree
// operations, so that it keeps every invariant of a table the editor makes.

#include "core/base/sentence.h"
#include "core/generate/experiment.h"
#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"

#include <string>

namespace zkr {

struct GeneratedTree {
    DiagramDocument document;  // the tree on the default document's size and styles
    Sentence problem;          // why no tree was made; empty when it was
    int nodeCount = 0;

    bool made() const { return problem.empty(); }
};

// The experiment's tree: its paths from the root, each branch with its caption and
// probability, a path that ends early continued by dummy nodes. Nothing is made, and `problem`
// says why, for an experiment that experimentProblem refuses or whose tree would pass the node
// limit (counted before anything is made).
GeneratedTree generateTree(const Experiment &experiment, TwipsPerPixel twipsPerPixel);

}  // namespace zkr
