#include "aligned_columns.h"
#include "core/analysis/two_way_table.h"
#include "core/writers/two_way_tabular.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// The two-way table of a two-level tree: aligned columns, or with --csv comma-separated values,
// or with --tex a LaTeX tabular.
int runTable(const Invocation &call)
{
    const bool csv = call.args.size() == 2 && call.args[1] == "--csv";
    const bool tex = call.args.size() == 2 && call.args[1] == "--tex";
    if (!csv && !tex && !expectArgs(call, "table", 1))
        return ExitUsage;
    const auto doc = readForTool(call.args[0], call.err);
    if (!doc)
        return ExitFailed;
    const TwoWayReading reading = twoWayTable(*doc);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reading)) {
        call.err << "zkrtool: " << refused->message.english() << '\n';
        return ExitFailed;
    }
    const TwoWayTable &table = std::get<TwoWayTable>(reading);
    if (csv)
        call.out << twoWayCsv(table);
    else if (tex)
        call.out << twoWayTabular(table);
    else
        printColumns(twoWayRows(table), call.out);
    return ExitOk;
}

}  // namespace zkr::zkrtool
