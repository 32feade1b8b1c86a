#pragma once

// The trees the benchmarks measure, built directly in level order (building them through
// addNode would take longer than the measurements).

#include "core/model/diagram_document.h"

#include <random>
#include <string>
#include <vector>

namespace zkr::bench {

inline DiagramNode node(int parent, bool dummy = false, const std::string &probability = "")
{
    DiagramNode n;
    n.parent = parent;
    n.dummy = dummy;
    const std::size_t slash = probability.find('/');
    if (slash == std::string::npos) {
        n.value = probability;
    } else {
        n.kind = ProbabilityKind::Fraction;
        n.value = probability.substr(0, slash);
        n.denominator = probability.substr(slash + 1);
    }
    n.caption = parent == 0 ? "Start" : "Outcome";
    return n;
}

inline DiagramDocument emptyDiagram()
{
    DiagramDocument document;
    document.width = 7500;
    document.height = 7500;
    return document;
}

// Every node of the first levels - 1 levels with two children: 2 + 4 + ... + 2^levels nodes
// (32766 for 14 levels).
inline DiagramDocument binaryTree(int levels, const std::string &probability = "1/2")
{
    DiagramDocument document = emptyDiagram();
    int levelStart = 1;
    int levelSize = 2;
    document.nodes.push_back(node(0, false, probability));
    document.nodes.push_back(node(0, false, probability));
    for (int level = 2; level <= levels; ++level) {
        for (int i = 0; i < levelSize; ++i) {
            document.nodes.push_back(node(levelStart + i, false, probability));
            document.nodes.push_back(node(levelStart + i, false, probability));
        }
        levelStart += levelSize;
        levelSize *= 2;
    }
    return document;
}

// One node per level.
inline DiagramDocument chainTree(int length, const std::string &probability = "1")
{
    DiagramDocument document = emptyDiagram();
    for (int i = 0; i < length; ++i)
        document.nodes.push_back(node(i, false, probability));
    return document;
}

// `branches` top-level nodes, each with a chain of `depth` - 1 nodes below it.
inline DiagramDocument broadTree(int branches, int depth)
{
    DiagramDocument document = emptyDiagram();
    for (int level = 0; level < depth; ++level) {
        for (int i = 0; i < branches; ++i)
            document.nodes.push_back(node(level == 0 ? 0 : (level - 1) * branches + i + 1, false, "0.5"));
    }
    return document;
}

// A random tree in level order, every node above the deepest level with one to three children,
// probabilities taken from `probabilities`; grows level by level up to `limit` nodes, the last
// level with as many children as still fit. Some only children are dummy nodes, as the editing
// leaves them. (Not every seed reaches the limit: the growth stops before a level that cannot
// give every node of the level above a child.)
inline DiagramDocument randomTree(int limit, const std::vector<std::string> &probabilities,
                                  unsigned seed)
{
    std::mt19937 random(seed);
    DiagramDocument document = emptyDiagram();
    std::vector<int> level;
    for (int i = 0; i < 3; ++i) {
        document.nodes.push_back(node(0, false, probabilities[random() % probabilities.size()]));
        level.push_back(document.nodeCount());
    }
    for (;;) {
        std::vector<int> counts;
        std::size_t total = 0;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const bool dummy = document.node(level[i]).dummy;
            counts.push_back(dummy ? 1 : 1 + static_cast<int>(random() % 3));
            total += static_cast<std::size_t>(counts.back());
        }
        const std::size_t room = static_cast<std::size_t>(limit - document.nodeCount());
        const bool last = total >= room;
        if (last) {
            if (level.size() > room)
                break;
            // One child each, then the rest of the room spread over the real nodes.
            std::size_t spare = room - level.size();
            for (std::size_t i = 0; i < level.size(); ++i) {
                counts[i] = 1;
                if (spare > 0 && !document.node(level[i]).dummy && random() % 2 == 0) {
                    ++counts[i];
                    --spare;
                }
            }
        }
        std::vector<int> next;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const bool parentDummy = document.node(level[i]).dummy;
            for (int k = 0; k < counts[i]; ++k) {
                const bool dummy = parentDummy || (counts[i] == 1 && random() % 4 == 0);
                document.nodes.push_back(
                    node(level[i], dummy, dummy ? "" : probabilities[random() % probabilities.size()]));
                next.push_back(document.nodeCount());
            }
        }
        level = std::move(next);
        if (last)
            break;
    }
    return document;
}

}  // namespace zkr::bench
