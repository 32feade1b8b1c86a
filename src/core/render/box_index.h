#pragma once

#include "core/render/label_box.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zkr {

// Boxes filed in a grid of square cells, so that the boxes near a box are found without
// looking at all the others. Each box is known by the number it was added with; a box can be
// left out of the answers and taken in again.
class BoxIndex {
public:
    // cell: the side of a cell in twips; about the size of a typical box works best.
    explicit BoxIndex(double cell);

    void add(int id, const LabelBox &box);
    // Leaves the box out of every answer until it is added again (at any place).
    void remove(int id);

    // Calls found(id, box) once for every box in the index that overlaps the given one, except
    // the box with the number skip; stops early when found returns false.
    template <typename Found>
    void forEachOverlapping(const LabelBox &box, int skip, Found &&found) const;

private:
    struct Range {
        std::int64_t x0, y0, x1, y1;
    };
    Range cellsOf(const LabelBox &box) const;
    static std::uint64_t key(std::int64_t cx, std::int64_t cy);
    void grow(int id);

    double m_cell;
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    std::vector<LabelBox> m_boxes;
    std::vector<char> m_present;
    mutable std::vector<std::uint32_t> m_seen;  // stamp of the last query that met each box
    mutable std::uint32_t m_stamp = 0;
};

template <typename Found>
void BoxIndex::forEachOverlapping(const LabelBox &box, int skip, Found &&found) const
{
    if (box.isEmpty())
        return;
    if (++m_stamp == 0) {
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_stamp = 1;
    }
    const Range r = cellsOf(box);
    for (std::int64_t cy = r.y0; cy <= r.y1; ++cy) {
        for (std::int64_t cx = r.x0; cx <= r.x1; ++cx) {
            const auto cell = m_cells.find(key(cx, cy));
            if (cell == m_cells.end())
                continue;
            for (const int id : cell->second) {
                const std::size_t at = std::size_t(id);
                if (id == skip || !m_present[at] || m_seen[at] == m_stamp)
                    continue;
                m_seen[at] = m_stamp;
                if (labelsOverlap(box, m_boxes[at]) && !found(id, m_boxes[at]))
                    return;
            }
        }
    }
}

}  // namespace zkr
