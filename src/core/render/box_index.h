#pragma once

#include "core/render/label_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zkr {

// Boxes filed in a grid of square cells over an area, so that the boxes near a box are found
// without looking at all the others. Each box is known by the number it was added with; a box
// can be left out of the answers and added again at another place. Boxes beyond the area are
// filed in its edge cells: they are found all the same, only more slowly.
class BoxIndex {
public:
    // area: where the boxes lie; cell: the side of a cell in twips, about the size of a typical
    // box. A cell is made larger where the area would otherwise need too many.
    BoxIndex(const LabelBox &area, double cell);

    void add(int id, const LabelBox &box);
    // Leaves the box out of every answer until it is added again.
    void remove(int id);
    // Drops what remove() and moves left behind, which queries would otherwise step over one
    // by one: worth it after many removals at once.
    void dropStale();

    // Calls found(id, box) once for every box in the index that overlaps the given one, except
    // the box with the number skip; stops early when found returns false.
    template <typename Found>
    void forEachOverlapping(const LabelBox &box, int skip, Found &&found) const;

private:
    struct Entry {
        LabelBox box;
        int id;
        std::uint32_t version;
    };
    int column(double x) const;
    int row(double y) const;

    LabelBox m_area;
    double m_cell;
    int m_columns = 1, m_rows = 1;
    std::vector<std::vector<Entry>> m_cells;
    std::vector<std::uint32_t> m_version;  // of each id; 0 while it is left out
    std::uint32_t m_lastVersion = 0;
    mutable std::vector<std::uint32_t> m_seen;  // the last query that met each id
    mutable std::uint32_t m_stamp = 0;
};

template <typename Found>
void BoxIndex::forEachOverlapping(const LabelBox &box, int skip, Found &&found) const
{
    if (box.isEmpty())
        return;
    if (++m_stamp == 0) {  // wrapped: forget every earlier query
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        m_stamp = 1;
    }
    const int c0 = column(box.left), c1 = column(box.right);
    const int r0 = row(box.top), r1 = row(box.bottom);
    for (int r = r0; r <= r1; ++r) {
        const std::vector<Entry> *cell = &m_cells[std::size_t(r) * std::size_t(m_columns) + std::size_t(c0)];
        for (int c = c0; c <= c1; ++c, ++cell) {
            for (const Entry &e : *cell) {
                const std::size_t id = std::size_t(e.id);
                if (m_version[id] != e.version || m_seen[id] == m_stamp || e.id == skip)
                    continue;
                m_seen[id] = m_stamp;  // a box in several cells is met once
                if (labelsOverlap(box, e.box) && !found(e.id, e.box))
                    return;
            }
        }
    }
}

inline int BoxIndex::column(double x) const
{
    const double c = std::floor((x - m_area.left) / m_cell);
    return c <= 0 ? 0 : c >= m_columns - 1 ? m_columns - 1 : int(c);
}

inline int BoxIndex::row(double y) const
{
    const double r = std::floor((y - m_area.top) / m_cell);
    return r <= 0 ? 0 : r >= m_rows - 1 ? m_rows - 1 : int(r);
}

}  // namespace zkr
