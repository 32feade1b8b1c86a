// Writes a large diagram file for the end-to-end tests and the window benchmark:
//   zkr_write_tree binary LEVELS OUT.zkr   a full binary tree: 2 + 4 + ... + 2^LEVELS nodes
//   zkr_write_tree chain LENGTH OUT.zkr    one node per level
//   zkr_write_tree broad COUNT OUT.zkr     COUNT top-level branches, no deeper level
// Captions "Outcome", probabilities 1/2, the diagram as large as the canvas.
#include "core/format/diagram_writer.h"
#include "core/format/empty_document.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

zkr::DiagramNode outcome(int parent)
{
    zkr::DiagramNode n;
    n.parent = parent;
    n.caption = "Outcome";
    n.kind = zkr::ProbabilityKind::Fraction;
    n.value = "1";
    n.denominator = "2";
    return n;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::cerr << "usage: zkr_write_tree binary|chain|broad N OUT.zkr\n";
        return 2;
    }
    const std::string shape = argv[1];
    const int n = std::atoi(argv[2]);
    zkr::DiagramDocument doc = zkr::emptyDocument(zkr::TwipsPerPixel{});
    doc.nodes.clear();
    doc.width = 1180 * 15;
    doc.height = 1180 * 15;
    if (shape == "binary") {
        int levelStart = 0, levelSize = 1;
        for (int level = 1; level <= n; ++level) {
            const int first = int(doc.nodes.size()) + 1;
            for (int k = 0; k < levelSize; ++k) {
                doc.nodes.push_back(outcome(level == 1 ? 0 : levelStart + k));
                doc.nodes.push_back(outcome(level == 1 ? 0 : levelStart + k));
            }
            levelStart = first;
            levelSize *= 2;
        }
    } else if (shape == "chain") {
        for (int i = 0; i < n; ++i)
            doc.nodes.push_back(outcome(i));
    } else if (shape == "broad") {
        for (int i = 0; i < n; ++i)
            doc.nodes.push_back(outcome(0));
    } else {
        std::cerr << "unknown shape " << shape << "\n";
        return 2;
    }
    const zkr::WriteOutcome out = zkr::writeDiagram(doc, zkr::TwipsPerPixel{});
    if (!out.ok()) {
        std::cerr << out.failure->description << "\n";
        return 1;
    }
    std::ofstream(argv[3], std::ios::binary) << out.bytes;
    return 0;
}
