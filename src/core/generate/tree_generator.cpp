#include "core/generate/tree_generator.h"

#include "core/generate/experiment_check.h"
#include "core/generate/experiment_paths.h"
#include "core/generate/node_count.h"
#include "core/model/default_document.h"
#include "core/model/document_writer.h"
#include "core/model/tree_editor.h"

namespace zkr {

namespace {

struct PlannedNode {
    std::string caption;
    ProbabilityText probability;
};

// The default document with both top-level branches removed: one dummy chain, so that the
// root is the frontier the first stage grows from.
DiagramDocument startDocument(TwipsPerPixel twipsPerPixel)
{
    DiagramDocument document = defaultDocument(twipsPerPixel.x, twipsPerPixel.y);
    TreeEditor editor(document);
    (void)editor.removeNode(1);
    (void)editor.removeNode(1);
    return document;
}

}  // namespace

GeneratedTree generateTree(const Experiment &experiment, TwipsPerPixel twipsPerPixel)
{
    GeneratedTree tree;
    tree.problem = experimentProblem(experiment);
    if (!tree.made())
        return tree;
    const NodeCount count = countNodes(experiment);
    if (!count.fits()) {
        tree.problem = tooManyNodesMessage(nodeCountText(count).english());
        return tree;
    }

    DiagramDocument document = startDocument(twipsPerPixel);
    TreeEditor editor(document);
    // The real nodes level by level, in table order: each level's nodes are the branches of the
    // level above, parent by parent.
    std::vector<PlannedNode> planned;
    std::vector<PathState> frontier{startState(experiment)};
    while (!frontier.empty()) {
        std::vector<int> counts;
        std::vector<PathState> next;
        for (const PathState &state : frontier) {
            std::vector<ExperimentBranch> branches = branchesAt(experiment, state);
            counts.push_back(static_cast<int>(branches.size()));
            for (ExperimentBranch &branch : branches) {
                next.push_back(branch.next);
                planned.push_back({std::move(branch.caption), std::move(branch.probability)});
            }
        }
        if (next.empty())
            break;
        const TreeOutcome outcome = editor.growFrontier(counts);
        if (outcome.refusal) {  // the count above rules this out; kept as a guard
            tree.problem = {"%1", {outcome.refusal->description}};
            return tree;
        }
        frontier = std::move(next);
    }

    std::size_t next = 0;
    DocumentWriter writer(document);
    for (int index = 1; index <= document.nodeCount() && next < planned.size(); ++index) {
        if (document.node(index).dummy)
            continue;
        writer.setCaption(index, planned[next].caption);
        writer.setProbability(index, storedTexts(planned[next].probability));
        ++next;
    }
    tree.nodeCount = document.nodeCount();
    tree.document = std::move(document);
    return tree;
}

}  // namespace zkr
