/*
 * Builds the table of joint probabilities with its margins and turns it into text. twoWayTable
 * takes the matrix from readTwoLevelTree and sums it, rowsOf lays a table out as rows of strings,
 * and csvOf joins such rows into CSV. The formatting function is handed to rowsOf, so
 * probabilities and counts share one layout.
 */
#include "core/analysis/two_way_table.h"

#include "core/analysis/event_probability.h"
#include "core/analysis/natural_frequencies.h"
#include "core/format/outcome_csv.h"

#include <algorithm>
#include <functional>

namespace zkr {

namespace {

// A table of 2 rows and 3 columns gives 4 rows of 5 texts, names and margins included. Each row of
// cells must be as wide as columnNames, or the columns no longer line up.
std::vector<std::vector<std::string>> rowsOf(const TwoWayTable &table, const std::string &corner,
                                             const std::function<std::string(const ExactValue &)> &text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{corner};
    header.insert(header.end(), table.columnNames.begin(), table.columnNames.end());
    header.push_back(table.totalName);
    rows.push_back(std::move(header));
    for (std::size_t i = 0; i < table.rowNames.size(); ++i) {
        std::vector<std::string> row{table.rowNames[i]};
        for (const ExactValue &cell : table.cells[i])
            row.push_back(text(cell));
        row.push_back(text(table.rowTotals[i]));
        rows.push_back(std::move(row));
    }
    std::vector<std::string> totals{table.totalName};
    for (const ExactValue &cell : table.columnTotals)
        totals.push_back(text(cell));
    totals.push_back(text(table.total));
    rows.push_back(std::move(totals));
    return rows;
}

std::string csvOf(const std::vector<std::vector<std::string>> &rows)
{
    std::string csv;
    for (const auto &row : rows) {
        // The comma goes before each field but the first, so no row ends in one.
        for (std::size_t k = 0; k < row.size(); ++k)
            csv += (k == 0 ? "" : ",") + csvField(row[k]);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace

std::vector<std::vector<std::string>> twoWayRows(const TwoWayTable &table)
{
    return rowsOf(table, "", [](const ExactValue &value) { return valueText(value); });
}

std::vector<std::vector<std::string>> twoWayCountRows(const TwoWayTable &table, const ExactValue &cases)
{
    // The exact value is scaled before it becomes text: 1/8 of 1000 cases reaches countText as
    // 125.
    return rowsOf(table, kCountCorner, [&](const ExactValue &value) { return countText(value * cases); });
}

TwoWayReading twoWayTable(const DiagramDocument &document)
{
    TwoLevelReading reading = readTwoLevelTree(document);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reading))
        return *refused;
    TwoLevelTree &tree = std::get<TwoLevelTree>(reading);
    TwoWayTable table;
    table.rowNames = std::move(tree.firstCaptions);
    table.columnNames = std::move(tree.secondCaptions);
    table.cells = std::move(tree.joint);
    // The sizes come from the table's own names, since the tree's lists have been moved from.
    table.rowTotals.assign(table.rowNames.size(), ExactValue());
    table.columnTotals.assign(table.columnNames.size(), ExactValue());
    // One pass feeds all the sums, so both margins add up to the same total. Cells 1/10, 3/10 and
    // 2/5, 1/5 give row totals 2/5 and 3/5, column totals 1/2 and 1/2, and the total 1. The total
    // is whatever the cells add up to and is not forced to 1.
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        for (std::size_t j = 0; j < table.cells[i].size(); ++j) {
            table.rowTotals[i] += table.cells[i][j];
            table.columnTotals[j] += table.cells[i][j];
            table.total += table.cells[i][j];
        }
    }
    return table;
}

std::string twoWayCsv(const TwoWayTable &table)
{
    return csvOf(twoWayRows(table));
}

std::string twoWayCsv(const TwoWayTable &table, const ExactValue &cases)
{
    return csvOf(twoWayRows(table)) + "\r\n" + csvOf(twoWayCountRows(table, cases));
}

}  // namespace zkr
