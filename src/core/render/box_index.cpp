/*
 * Sizes a grid over an area and files box numbers into its cells. Numbers counted per cell by
 * fill() are packed into one array by packCells(), while place() threads later ones into linked
 * lists. reset() comes first, since it sizes the arrays both ways write to.
 */
#include "core/render/box_index.h"

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {

constexpr double kMostCells = 1 << 18;

}  // namespace

void BoxIndex::reset(const LabelBox &area, double cellWidth, double cellHeight)
{
    m_area = area;
    double cw = cellWidth > 1 ? cellWidth : 1, ch = cellHeight > 1 ? cellHeight : 1;
    const double w = std::max(area.width(), 1.0), h = std::max(area.height(), 1.0);
    // Growing both sides by the square root of the excess divides the number of cells by the whole
    // excess: four times too many doubles each side.
    if (const double cells = w / cw * (h / ch); cells > kMostCells) {
        const double grow = std::sqrt(cells / kMostCells);
        cw *= grow;
        ch *= grow;
    }
    m_perColumn = 1 / cw;
    m_perRow = 1 / ch;
    m_columns = int(std::ceil(w / cw)) + 1;
    m_rows = int(std::ceil(h / ch)) + 1;
    const std::size_t cells = std::size_t(m_columns) * std::size_t(m_rows);
    m_start.assign(cells + 1, 0);
    m_head.assign(cells, -1);
    m_boxes.clear();
    m_filedIn.clear();
    m_packed.clear();
    m_linked.clear();
    m_stamp = 0;
}

void BoxIndex::packCells()
{
    // Counts sit one slot late, so 2, 0 and 3 numbers, stored as 0, 2, 0, 3, sum to the starts 0,
    // 2, 2, 5.
    for (std::size_t k = 1; k < m_start.size(); ++k)
        m_start[k] += m_start[k - 1];
    m_packed.resize(std::size_t(m_start.back()));
    m_next.assign(m_start.begin(), m_start.end() - 1);
    for (std::size_t id = 0; id < m_filedIn.size(); ++id) {
        const Cells &cells = m_filedIn[id];
        for (int r = cells.r0; r <= cells.r1; ++r)
            for (int c = cells.c0; c <= cells.c1; ++c)
                m_packed[std::size_t(m_next[cellAt(c, r)]++)] = int(id);
    }
}

void BoxIndex::place(int id, const LabelBox &box)
{
    if (id < 0)
        return;
    if (m_boxes.size() <= std::size_t(id)) {
        m_boxes.resize(std::size_t(id) + 1);
        m_filedIn.resize(std::size_t(id) + 1, kNoCells);
    }
    m_boxes[std::size_t(id)].box = box;
    if (box.isEmpty())
        return;
    const Cells cells = cellsOf(box);
    Cells &filed = m_filedIn[std::size_t(id)];
    // The wider range stays recorded, so a box that shrinks and grows back within it adds no
    // second link.
    if (filed.contains(cells))
        return;
    for (int r = cells.r0; r <= cells.r1; ++r) {
        for (int c = cells.c0; c <= cells.c1; ++c) {
            if (filed.contains(c, r))
                continue;
            int &head = m_head[cellAt(c, r)];
            m_linked.push_back({id, head});
            head = int(m_linked.size()) - 1;
        }
    }
    // Cells it was filed in outside the new ones still hold the number; they test its new box.
    filed = cells;
}

}  // namespace zkr
