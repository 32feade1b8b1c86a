#include "core/render/box_index.h"

#include <cmath>

namespace zkr {

BoxIndex::BoxIndex(double cell) : m_cell(cell > 1 ? cell : 1) {}

std::uint64_t BoxIndex::key(std::int64_t cx, std::int64_t cy)
{
    return (std::uint64_t(std::uint32_t(cx)) << 32) | std::uint32_t(cy);
}

BoxIndex::Range BoxIndex::cellsOf(const LabelBox &box) const
{
    return {std::int64_t(std::floor(box.left / m_cell)), std::int64_t(std::floor(box.top / m_cell)),
            std::int64_t(std::floor(box.right / m_cell)), std::int64_t(std::floor(box.bottom / m_cell))};
}

void BoxIndex::grow(int id)
{
    const std::size_t need = std::size_t(id) + 1;
    if (m_boxes.size() < need) {
        m_boxes.resize(need);
        m_present.resize(need, 0);
        m_seen.resize(need, 0);
    }
}

void BoxIndex::add(int id, const LabelBox &box)
{
    if (id < 0)
        return;
    grow(id);
    const std::size_t at = std::size_t(id);
    m_boxes[at] = box;
    m_present[at] = 1;
    if (box.isEmpty())
        return;
    const Range r = cellsOf(box);
    for (std::int64_t cy = r.y0; cy <= r.y1; ++cy)
        for (std::int64_t cx = r.x0; cx <= r.x1; ++cx)
            m_cells[key(cx, cy)].push_back(id);
}

void BoxIndex::remove(int id)
{
    if (id >= 0 && std::size_t(id) < m_present.size())
        m_present[std::size_t(id)] = 0;
}

}  // namespace zkr
