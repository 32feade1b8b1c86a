#pragma once

#include "core/render/label_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zkr {

// Boxes filed in a grid of cells over an area, so that the boxes near a box are found
// without looking at all the others. Each box is known by its number, which is also its place
// in a table of the boxes. Boxes beyond the area are filed in its edge cells: they are found
// all the same, only more slowly.
//
// A crowded tree piles thousands of labels on a few cells, so a cell holds only the boxes'
// numbers, in flat arrays: those filed at once by fill() packed cell after cell, those placed
// later in a list a cell threaded through one array. A query allocates nothing; it writes
// only a mark on each box it meets.
class BoxIndex {
public:
    // area: where the boxes lie; cell: the side of a square cell in twips, about the size of a
    // typical box, or a cell's width and height. Cells are made larger where the area would
    // otherwise need too many.
    BoxIndex(const LabelBox &area, double cell) : BoxIndex(area, cell, cell) {}
    BoxIndex(const LabelBox &area, double cellWidth, double cellHeight) { reset(area, cellWidth, cellHeight); }
    // Empties the index for boxes over another area. It keeps the room it has taken: an index
    // made again for every redraw of a large tree costs more in page faults than in filing.
    void reset(const LabelBox &area, double cellWidth, double cellHeight);

    // Files the boxes numbered 0 to count - 1, boxOf(id) each, into an index still empty.
    template <typename BoxOf>
    void fill(int count, BoxOf &&boxOf);
    // Files a box under its number, or moves the box filed under it: from then on queries
    // find the number at `box` and nowhere else, and never for an empty box. Moving a box
    // out of the way and back into the cells it was filed in takes no room.
    void place(int id, const LabelBox &box);

    // Calls found(id, box) once for every box in the index that overlaps the given one, except
    // the box with the number skip, in no particular order; stops early when found returns
    // false. The cells of first, when it is given, are looked at before the others: where the
    // boxes are most likely met, when found stops early. In a cell the boxes placed last and
    // the greatest numbers come first: a search that stops early then meets the neighbours
    // placed just before, which a search after it most likely meets as well.
    template <typename Found>
    void forEachOverlapping(const LabelBox &box, int skip, Found &&found, const LabelBox &first = {}) const;
    // Whether a box in the index other than skip overlaps the given one and is accepted
    // (accept(id, box) returns true).
    template <typename Accept>
    bool anyOverlapping(const LabelBox &box, int skip, Accept &&accept) const;

private:
    struct Filed {
        LabelBox box;
        mutable std::uint32_t seen = 0;  // the last query of forEachOverlapping that met it
    };
    struct Linked {
        int id;
        int next;  // in m_linked, -1 at the end of the cell's list
    };
    struct Cells {
        int c0, c1, r0, r1;
        bool contains(int c, int r) const { return c0 <= c && c <= c1 && r0 <= r && r <= r1; }
        bool contains(const Cells &o) const { return c0 <= o.c0 && o.c1 <= c1 && r0 <= o.r0 && o.r1 <= r1; }
    };
    static constexpr Cells kNoCells{0, -1, 0, -1};

    int column(double x) const;
    int row(double y) const;
    Cells cellsOf(const LabelBox &box) const
    {
        return {column(box.left), column(box.right), row(box.top), row(box.bottom)};
    }
    std::size_t cellAt(int c, int r) const { return std::size_t(r) * std::size_t(m_columns) + std::size_t(c); }
    // Packs every number into the cells m_filedIn gives it, once m_start counts them.
    void packCells();
    // Calls visit(id) for every box filed in the cell until it returns false; false then.
    template <typename Visit>
    bool eachInCell(int c, int r, Visit &&visit) const;
    // The same, the numbers placed last and the greatest first.
    template <typename Visit>
    bool eachInCellNewestFirst(int c, int r, Visit &&visit) const;

    LabelBox m_area;
    // 1 / the cell's width and height: a box and every query find the same cells for the same
    // edges, which is all the cells need; the exact quotient would only cost time.
    double m_perColumn, m_perRow;
    int m_columns = 1, m_rows = 1;
    std::vector<Filed> m_boxes;    // by number
    std::vector<Cells> m_filedIn;  // by number: cells that hold it, kNoCells for none
    mutable std::uint32_t m_stamp = 0;
    std::vector<int> m_start;  // cell k's packed numbers: from m_packed[m_start[k]] to before m_start[k + 1]
    std::vector<int> m_packed;
    std::vector<int> m_next;  // while packing: where the next number of each cell goes
    std::vector<int> m_head;  // of each cell's list in m_linked, -1 for none
    std::vector<Linked> m_linked;
};

template <typename BoxOf>
void BoxIndex::fill(int count, BoxOf &&boxOf)
{
    const std::size_t n = std::size_t(std::max(count, 0));
    m_boxes.resize(n);  // the index is still empty
    m_filedIn.resize(n);
    for (std::size_t id = 0; id < n; ++id) {
        const LabelBox box = boxOf(int(id));
        m_boxes[id].box = box;
        const Cells cells = box.isEmpty() ? kNoCells : cellsOf(box);
        m_filedIn[id] = cells;
        for (int r = cells.r0; r <= cells.r1; ++r)
            for (int c = cells.c0; c <= cells.c1; ++c)
                ++m_start[cellAt(c, r) + 1];
    }
    packCells();
}

template <typename Visit>
inline bool BoxIndex::eachInCell(int c, int r, Visit &&visit) const
{
    const std::size_t k = cellAt(c, r);
    for (const int *id = m_packed.data() + m_start[k], *end = m_packed.data() + m_start[k + 1]; id != end; ++id)
        if (!visit(*id))
            return false;
    for (int l = m_head[k]; l >= 0; l = m_linked[std::size_t(l)].next)
        if (!visit(m_linked[std::size_t(l)].id))
            return false;
    return true;
}

template <typename Visit>
inline bool BoxIndex::eachInCellNewestFirst(int c, int r, Visit &&visit) const
{
    const std::size_t k = cellAt(c, r);
    for (int l = m_head[k]; l >= 0; l = m_linked[std::size_t(l)].next)
        if (!visit(m_linked[std::size_t(l)].id))
            return false;
    for (const int *id = m_packed.data() + m_start[k + 1], *begin = m_packed.data() + m_start[k]; id != begin;)
        if (!visit(*--id))
            return false;
    return true;
}

template <typename Found>
void BoxIndex::forEachOverlapping(const LabelBox &box, int skip, Found &&found, const LabelBox &first) const
{
    if (box.isEmpty())
        return;
    const Cells all = cellsOf(box);
    if (++m_stamp == 0) {  // wrapped: forget every earlier query
        for (const Filed &f : m_boxes)
            f.seen = 0;
        m_stamp = 1;
    }
    auto inCell = [&](int c, int r) {
        return eachInCellNewestFirst(c, r, [&](int id) {
            const Filed &other = m_boxes[std::size_t(id)];
            if (other.seen == m_stamp || id == skip)
                return true;
            other.seen = m_stamp;  // a box in several cells is met once
            return !labelsOverlap(box, other.box) || bool(found(id, other.box));
        });
    };
    // The cell under first's middle, then the rest of first's cells, then the others.
    Cells early{0, -1, 0, -1};
    int cc = -1, cr = -1;
    if (!first.isEmpty()) {
        cc = std::clamp(column((first.left + first.right) / 2), all.c0, all.c1);
        cr = std::clamp(row((first.top + first.bottom) / 2), all.r0, all.r1);
        if (!inCell(cc, cr))
            return;
        const Cells f = cellsOf(first);
        early = {std::max(f.c0, all.c0), std::min(f.c1, all.c1), std::max(f.r0, all.r0), std::min(f.r1, all.r1)};
        for (int r = early.r0; r <= early.r1; ++r)
            for (int c = early.c0; c <= early.c1; ++c)
                if ((c != cc || r != cr) && !inCell(c, r))
                    return;
    }
    for (int r = all.r0; r <= all.r1; ++r)
        for (int c = all.c0; c <= all.c1; ++c)
            if (!early.contains(c, r) && (c != cc || r != cr) && !inCell(c, r))
                return;
}

template <typename Accept>
bool BoxIndex::anyOverlapping(const LabelBox &box, int skip, Accept &&accept) const
{
    if (box.isEmpty())
        return false;
    auto none = [&](int id) {
        const LabelBox &other = m_boxes[std::size_t(id)].box;
        return id == skip || !labelsOverlap(box, other) || !accept(id, other);
    };
    // The cell under the box's middle first: where labels pile up, a box filed there all but
    // surely overlaps, while the cells at the box's edges hold many that only come near.
    const int cc = column((box.left + box.right) / 2), cr = row((box.top + box.bottom) / 2);
    if (!eachInCell(cc, cr, none))
        return true;
    const Cells all = cellsOf(box);
    for (int r = all.r0; r <= all.r1; ++r)
        for (int c = all.c0; c <= all.c1; ++c)
            if ((c != cc || r != cr) && !eachInCell(c, r, none))
                return true;
    return false;
}

// Truncation is the floor where it is not clamped to the first cell.
inline int BoxIndex::column(double x) const
{
    const double c = (x - m_area.left) * m_perColumn;
    return !(c >= 1) ? 0 : c >= m_columns - 1 ? m_columns - 1 : int(c);
}

inline int BoxIndex::row(double y) const
{
    const double r = (y - m_area.top) * m_perRow;
    return !(r >= 1) ? 0 : r >= m_rows - 1 ? m_rows - 1 : int(r);
}

}  // namespace zkr
