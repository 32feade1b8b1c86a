#include "core/format/outcome_csv.h"
#include "core/model/outcome_table.h"
#include "subcommand.h"
#include "tool_files.h"

#include <algorithm>
#include <ostream>

namespace zkr::zkrtool {

namespace {

// Characters, not bytes, so that captions such as "Pâte" line up.
std::size_t displayWidth(const std::string &text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void printAligned(const OutcomeTable &table, std::ostream &out)
{
    std::vector<std::vector<std::string>> lines{{"Outcome", "Probability", "Decimal"}};
    for (const Outcome &row : table.rows)
        lines.push_back({row.path, row.probability.fractionText(), row.probability.decimalText()});
    lines.push_back({"Total", table.total.fractionText(), table.total.decimalText()});
    std::size_t widths[2] = {0, 0};
    for (const auto &line : lines) {
        for (std::size_t column = 0; column < 2; ++column)
            widths[column] = std::max(widths[column], displayWidth(line[column]));
    }
    for (const auto &line : lines) {
        for (std::size_t column = 0; column < 2; ++column)
            out << line[column] << std::string(widths[column] - displayWidth(line[column]) + 2, ' ');
        out << line[2] << '\n';
    }
}

}  // namespace

// Every outcome (real leaf) with the exact product along its path, then the total: aligned
// columns, or with --csv the comma-separated file that the program exports.
int runOutcomes(const Invocation &call)
{
    const bool csv = call.args.size() == 2 && call.args[1] == "--csv";
    if (!csv && !expectArgs(call, "outcomes", 1))
        return ExitUsage;
    const auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    const OutcomeTable table = outcomeTable(*doc);
    if (csv)
        call.out << outcomeCsv(table);
    else
        printAligned(table, call.out);
    return ExitOk;
}

}  // namespace zkr::zkrtool
