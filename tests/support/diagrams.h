#pragma once

#include "core/format/empty_document.h"
#include "core/model/diagram_document.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zkr::test {

inline DiagramDocument defaultDiagram()
{
    return emptyDocument(TwipsPerPixel{});
}

// One real top-level node over two dummies: the root and node 1 share the mid-height, so the
// branch is the horizontal pixel row 250 from x 20 to x 160 (at 500 x 500 pixels).
inline DiagramDocument singleBranch()
{
    DiagramDocument doc = defaultDiagram();
    doc.nodes.resize(3);
    doc.nodes[0] = DiagramNode{};
    doc.nodes[1] = DiagramNode{1, "", "", ProbabilityKind::Decimal, "", true};
    doc.nodes[2] = DiagramNode{2, "", "", ProbabilityKind::Decimal, "", true};
    return doc;
}

inline void setFraction(DiagramNode &node, const std::string &numerator, const std::string &denominator)
{
    node.kind = ProbabilityKind::Fraction;
    node.value = numerator;
    node.denominator = denominator;
}

// Three tosses of a coin: Heads above Tails at every level, decimals at the first level,
// fractions at the second, decimals again at the third.
inline DiagramDocument coinToss()
{
    DiagramDocument doc = defaultDiagram();
    doc.nodes.clear();
    auto add = [&](int parent, bool heads, int level) {
        DiagramNode n;
        n.parent = parent;
        n.caption = heads ? "Heads" : "Tails";
        if (level == 2)
            setFraction(n, "1", "2");
        else
            n.value = "0.5";
        doc.nodes.push_back(n);
    };
    add(0, true, 1);
    add(0, false, 1);
    for (int p = 1; p <= 2; ++p) {
        add(p, true, 2);
        add(p, false, 2);
    }
    for (int p = 3; p <= 6; ++p) {
        add(p, true, 3);
        add(p, false, 3);
    }
    return doc;
}

// A full binary tree of the given depth: 2 + 4 + ... nodes, captions and 1/2 fractions.
inline DiagramDocument binaryTree(int depth)
{
    DiagramDocument doc = defaultDiagram();
    doc.nodes.clear();
    int levelStart = 0, levelCount = 1;  // the root alone
    for (int d = 1; d <= depth; ++d) {
        const int first = int(doc.nodes.size()) + 1;
        for (int k = 0; k < levelCount; ++k) {
            const int parent = d == 1 ? 0 : levelStart + k;
            for (int c = 0; c < 2; ++c) {
                DiagramNode n;
                n.parent = parent;
                n.caption = c == 0 ? "Heads" : "Tails";
                setFraction(n, "1", "2");
                doc.nodes.push_back(n);
            }
        }
        levelStart = first;
        levelCount *= 2;
    }
    return doc;
}

// A complete tree of the given number of levels in which every node has one child per entry of
// outcomes, each child with that entry's caption and probability ("1/3" makes a fraction);
// nodes stand in level order. Trees of fewer than three levels get a level of dummy nodes, as
// the program keeps three levels at least.
struct Outcome {
    std::string caption;
    std::string probability;
};

inline DiagramDocument completeTree(int levels, const std::vector<Outcome> &outcomes)
{
    DiagramDocument doc = defaultDiagram();
    doc.nodes.clear();
    int levelStart = 0, levelCount = 1;  // the root alone
    for (int d = 1; d <= std::max(levels, 3); ++d) {
        const int first = int(doc.nodes.size()) + 1;
        const bool dummies = d > levels;
        for (int k = 0; k < levelCount; ++k) {
            const int parent = d == 1 ? 0 : levelStart + k;
            for (std::size_t c = 0; c < (dummies ? 1 : outcomes.size()); ++c) {
                DiagramNode n;
                n.parent = parent;
                n.dummy = dummies;
                if (!dummies) {
                    n.caption = outcomes[c].caption;
                    const std::string &p = outcomes[c].probability;
                    const std::size_t slash = p.find('/');
                    if (slash == std::string::npos)
                        n.value = p;
                    else
                        setFraction(n, p.substr(0, slash), p.substr(slash + 1));
                }
                doc.nodes.push_back(n);
            }
        }
        levelStart = first;
        if (!dummies)
            levelCount *= int(outcomes.size());
    }
    return doc;
}

// The spinner of the examples: a half red, a third blue, a sixth green, spun twice.
inline DiagramDocument spinnerTwice()
{
    return completeTree(2, {{"Red", "1/2"}, {"Blue", "1/3"}, {"Green", "1/6"}});
}

}  // namespace zkr::test
