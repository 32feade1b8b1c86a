#pragma once

#include "core/model/diagram_document.h"

#include <cstddef>
#include <vector>

namespace zkr {

// Makes room for `extra` more nodes, with an eighth to spare when the table has to grow: one
// node added to a large table then moves no node to new memory, and the next few neither.
inline void reserveNodes(std::vector<DiagramNode> &nodes, std::size_t extra)
{
    const std::size_t needed = nodes.size() + extra;
    if (needed > nodes.capacity())
        nodes.reserve(needed + needed / 8);
}

}  // namespace zkr
