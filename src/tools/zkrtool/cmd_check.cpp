#include "core/model/branch_sums.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// "OK" on standard output; a problem reading the file on standard error, with a non-zero
// status. With --sums every group of branches that does not add up to 1 is a line of its own on
// standard output, for batch checks to collect, and makes the status non-zero.
int runCheck(const Invocation &call)
{
    const bool sums = call.args.size() == 2 && call.args[0] == "--sums";
    if (!sums && !expectArgs(call, "check", 1))
        return ExitUsage;
    const auto doc = readForTool(call.args.back(), call.err);
    if (!doc)
        return ExitFailed;
    if (sums) {
        const std::vector<BranchGroupProblem> problems = branchSumProblems(*doc);
        for (const BranchGroupProblem &group : problems)
            call.out << oneLine(*doc, group) << '\n';
        if (!problems.empty())
            return ExitFailed;
    }
    call.out << "OK\n";
    return ExitOk;
}

}  // namespace zkr::zkrtool
