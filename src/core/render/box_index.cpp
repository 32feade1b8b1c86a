#include "core/render/box_index.h"

#include <algorithm>
#include <cmath>

namespace zkr {

namespace {

constexpr double kMostCells = 1 << 18;

}  // namespace

BoxIndex::BoxIndex(const LabelBox &area, double cell) : m_area(area), m_cell(cell > 1 ? cell : 1)
{
    const double w = std::max(area.width(), 1.0), h = std::max(area.height(), 1.0);
    if (w / m_cell * (h / m_cell) > kMostCells)
        m_cell = std::sqrt(w * h / kMostCells);
    m_columns = int(std::ceil(w / m_cell)) + 1;
    m_rows = int(std::ceil(h / m_cell)) + 1;
    m_cells.resize(std::size_t(m_columns) * std::size_t(m_rows));
}

void BoxIndex::add(int id, const LabelBox &box)
{
    if (id < 0)
        return;
    if (m_version.size() <= std::size_t(id)) {
        m_version.resize(std::size_t(id) + 1, 0);
        m_seen.resize(std::size_t(id) + 1, 0);
    }
    // A new version makes the entries of the box's earlier place stale.
    const std::uint32_t version = ++m_lastVersion;
    m_version[std::size_t(id)] = version;
    if (box.isEmpty())
        return;
    const int c0 = column(box.left), c1 = column(box.right);
    const int r0 = row(box.top), r1 = row(box.bottom);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            m_cells[std::size_t(r) * std::size_t(m_columns) + std::size_t(c)].push_back({box, id, version});
}

void BoxIndex::remove(int id)
{
    if (id >= 0 && std::size_t(id) < m_version.size())
        m_version[std::size_t(id)] = 0;
}

void BoxIndex::dropStale()
{
    for (std::vector<Entry> &cell : m_cells)
        std::erase_if(cell, [this](const Entry &e) { return m_version[std::size_t(e.id)] != e.version; });
}

}  // namespace zkr
