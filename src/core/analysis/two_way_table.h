#pragma once

// The two-way table of a two-level tree: the joint probabilities, the first-level events as
// rows and the second-level captions as columns, with the totals in the margins.

#include "core/analysis/two_level_tree.h"
#include "core/model/exact_value.h"

#include <string>
#include <variant>
#include <vector>

namespace zkr {

struct TwoWayTable {
    std::vector<std::string> rowNames;
    std::vector<std::string> columnNames;
    std::vector<std::vector<ExactValue>> cells;  // [row][column]; 0 where the tree has no path
    std::vector<ExactValue> rowTotals;
    std::vector<ExactValue> columnTotals;
    ExactValue total;
    std::string totalName = ZKR_TEXT("zkr::Sentence", "Total");  // the margins' caption
};

using TwoWayReading = std::variant<TwoWayTable, TwoLevelRefusal>;

// Refused as readTwoLevelTree refuses.
TwoWayReading twoWayTable(const DiagramDocument &document);

// The table as comma-separated values (RFC 4180, lines ending in CR LF): a header row (an empty
// corner, the column names, "Total"), a row per first-level event, then "Total"; every value
// as its reduced fraction.
std::string twoWayCsv(const TwoWayTable &table);

// The table as rows of texts: the header (an empty corner, the column names, "Total"), a row
// per first-level event ending in its total, then the totals; every value as valueText gives it.
std::vector<std::vector<std::string>> twoWayRows(const TwoWayTable &table);

// The corner of the table of counts.
inline constexpr const char *kCountCorner = "Count";
// The same rows as counts: every value times the number of cases, as countText gives it, the
// corner reading kCountCorner.
std::vector<std::vector<std::string>> twoWayCountRows(const TwoWayTable &table, const ExactValue &cases);
// The CSV of the probabilities, a blank line, then that of the counts.
std::string twoWayCsv(const TwoWayTable &table, const ExactValue &cases);

}  // namespace zkr
