/*
 * Builds the LaTeX source in one pass over the rows from twoWayRows: a column specification first,
 * then one line per row, with cells joined by ampersands.
 */
#include "core/writers/two_way_tabular.h"

#include "core/writers/tex_text.h"

namespace zkr {

std::string twoWayTabular(const TwoWayTable &table)
{
    const std::vector<std::vector<std::string>> rows = twoWayRows(table);
    const std::size_t last = rows.size() - 1;
    // With two column names the specification is {l|rr|r}: row names, values, then totals.
    std::string tex = "\\begin{tabular}{l|" + std::string(table.columnNames.size(), 'r') + "|r}\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r == last)
            tex += "\\hline\n";
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            if (k > 0)
                tex += " & ";
            // The header and the first column are names; every other cell is a value.
            tex += r == 0 || k == 0 ? texText(rows[r][k]) : "$" + rows[r][k] + "$";
        }
        tex += " \\\\\n";
        if (r == 0)
            tex += "\\hline\n";
    }
    return tex + "\\end{tabular}\n";
}

}  // namespace zkr
