#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// The verdict goes to standard output either way, so that batch checks can collect it.
int runCheck(const Invocation &call)
{
    if (!expectArgs(call, "check", 1))
        return ExitUsage;
    if (!readForTool(call.args[0], call.out))
        return ExitFailed;
    call.out << "OK\n";
    return ExitOk;
}

}  // namespace zkr::zkrtool
