/*
 * Turns the compact text notation into a node table and back, and checks a table against the rules
 * of a shown diagram. The checks run in order and the first broken rule is returned as text, so
 * later checks can rely on earlier ones.
 */
#include "model_testing.h"

#include "core/model/tree_shape.h"

#include <sstream>

namespace zkr::testing {

DiagramDocument table(std::string_view parents, double width, double height)
{
    DiagramDocument document;
    document.width = width;
    document.height = height;
    std::istringstream in{std::string(parents)};
    std::string token;
    while (in >> token) {
        DiagramNode node;
        node.dummy = !token.empty() && token.back() == 'd';
        if (node.dummy)
            token.pop_back();
        node.parent = std::stoi(token);
        document.nodes.push_back(node);
    }
    return document;
}

std::string describe(const DiagramDocument &document)
{
    std::string text;
    for (const DiagramNode &node : document.nodes) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(node.parent);
        if (node.dummy)
            text += 'd';
    }
    return text;
}

std::string invariantViolation(const DiagramDocument &document)
{
    const int count = document.nodeCount();
    if (count == 0)
        return "the table is empty";
    for (int i = 1; i <= count; ++i) {
        const int parent = document.node(i).parent;
        // A parent must come before its child, which rules out cycles and numbers outside the
        // table before TreeShape is built from them.
        if (parent < 0 || parent >= i)
            return "node " + std::to_string(i) + " has parent " + std::to_string(parent);
        if (i > 1 && parent < document.node(i - 1).parent)
            return "node " + std::to_string(i) + " breaks the level order";
    }
    const TreeShape shape(document);
    // The loop starts at 0 so that the root is checked too.
    for (int i = 0; i <= count; ++i) {
        if (shape.depth[i] < shape.deepest && shape.childCount[i] == 0)
            return "node " + std::to_string(i) + " ends above the deepest level";
    }
    for (int i = 1; i <= count; ++i) {
        if (!document.node(i).dummy)
            continue;
        // A count of 1 means that the dummy itself is the only child.
        if (shape.childCount[shape.parent[i]] != 1)
            return "dummy node " + std::to_string(i) + " has siblings";
        // Checking direct children is enough, because a dummy child gets its own turn in the outer
        // loop.
        for (int c = shape.firstChild[i]; c != 0; c = shape.nextSibling[c]) {
            if (!document.node(c).dummy)
                return "dummy node " + std::to_string(i) + " has a real child";
        }
    }
    if (shape.deepest < 3)
        return "the tree has only " + std::to_string(shape.deepest) + " levels";
    return {};
}

}  // namespace zkr::testing
