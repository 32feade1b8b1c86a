#pragma once

#include "core/model/diagram_document.h"

#include <vector>

namespace zkr {

// The real (not dummy) children of every node, in table order, as lists threaded through two
// arrays built in one pass: first(parent), then next(child) until 0. Only nodes whose path up to
// the root is all real are listed: a real node below a dummy belongs to no outcome, and its
// group of branches is not checked.
class RealChildren {
public:
    explicit RealChildren(const DiagramDocument &document);
    // With the parents as allParents gives them, for a caller that has them already.
    RealChildren(const DiagramDocument &document, const std::vector<int> &parents);

    int first(int parent) const { return m_first[static_cast<std::size_t>(parent)]; }
    int next(int child) const { return m_next[static_cast<std::size_t>(child)]; }

private:
    std::vector<int> m_first;
    std::vector<int> m_next;
};

}  // namespace zkr
