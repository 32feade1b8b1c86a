#pragma once

// Trees for the analysis tests: the shipped examples and two-level trees written as lists.

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"
#include "core/model/default_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zkr::testing {

inline DiagramDocument example(const std::string &name)
{
    const ReadOutcome in = readDiagramFile(std::string(ZKR_EXAMPLES_DIR) + "/" + name + ".zkr",
                                           emptyDocument({15, 15}), {15, 15});
    EXPECT_TRUE(in.ok()) << name;
    return in.document;
}

struct Branch {
    std::string caption;
    std::string probability;  // "a/b" for a fraction, else a decimal
};

struct Group {
    Branch first;
    std::vector<Branch> second;
};

inline void setProbability(DiagramNode &node, const std::string &text)
{
    const auto slash = text.find('/');
    node.kind = slash == std::string::npos ? ProbabilityKind::Decimal : ProbabilityKind::Fraction;
    node.value = text.substr(0, slash);
    node.denominator = slash == std::string::npos ? std::string() : text.substr(slash + 1);
}

// A two-level tree in level order, each second-level node continued by a dummy node.
inline DiagramDocument twoLevelTree(const std::vector<Group> &groups)
{
    DiagramDocument document = defaultDocument(15, 15);
    document.nodes.clear();
    auto add = [&](int parent, const Branch &branch) {
        DiagramNode node = newNode(parent, false);
        node.caption = branch.caption;
        setProbability(node, branch.probability);
        document.nodes.push_back(node);
    };
    for (const Group &group : groups)
        add(0, group.first);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (const Branch &branch : groups[i].second)
            add(static_cast<int>(i) + 1, branch);
    }
    const int last = document.nodeCount();
    for (int parent = static_cast<int>(groups.size()) + 1; parent <= last; ++parent)
        document.nodes.push_back(newNode(parent, true));
    return document;
}

}  // namespace zkr::testing
